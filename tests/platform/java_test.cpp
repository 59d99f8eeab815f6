#include "desktop/java_vm.h"
#include "platform/java.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using platform::static_method;
using namespace std::string_literals;

class java : public testing::Test
{
protected:
    java() { platform::set_java_vm(vm.get()); }

    test::temp_folder folder;
    desktop::java_vm vm{"", folder.path()};
};

std::optional<int> parse_int(std::string_view text)
{
    return static_method{"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"}.call({text});
}

TEST(no_java, every_call_gives_its_default)
{
    EXPECT_EQ(parse_int("12"), std::nullopt);
}

TEST_F(java, a_missing_class_or_method_or_an_exception_gives_the_default_and_leaves_nothing_pending)
{
    EXPECT_FALSE((static_method{"no/such/Class", "run", "()Z"}.ask()));
    EXPECT_FALSE((static_method{"", "run", "()Z"}));
    EXPECT_FALSE((static_method{"java/lang/Integer", "parseInt", "(F)I"}));
    EXPECT_EQ(parse_int("twelve"), std::nullopt);
    EXPECT_FALSE(platform::java_environment()->ExceptionCheck());

    EXPECT_EQ(parse_int("-12"), -12);
    EXPECT_TRUE((static_method{"java/lang/Float", "isFinite", "(F)Z"}.ask({1.5f})));
}

TEST_F(java, any_thread_can_call)
{
    std::optional<int> result;
    std::jthread{[&] { result = parse_int("7"); }}.join();
    EXPECT_EQ(result, 7);
}

TEST_F(java, texts_cross_as_utf16_with_bad_units_replaced)
{
    JNIEnv* const environment = platform::java_environment();
    const struct
    {
        std::string sent;
        int units;
        std::string received;
    } cases[] = {{"", 0, ""},
                 {"a\0b"s, 3, "a\0b"s},
                 {"é中😀", 4, "é中😀"},
                 {"\xff(\xe4(\xc3", 5, "\uFFFD(\uFFFD(\uFFFD"},
                 {"\xc0\x80", 2, "\uFFFD\uFFFD"}};
    for (const auto& [sent, units, received] : cases)
    {
        const jstring text = platform::to_java(environment, sent);
        EXPECT_EQ(environment->GetStringLength(text), units) << sent;
        EXPECT_EQ(platform::from_java(environment, text), received);
    }

    const jchar lone_surrogate[] = {0xD83D, 'x'};
    const jstring broken = environment->NewString(lone_surrogate, 2);
    EXPECT_EQ(platform::from_java(environment, broken), "\uFFFDx");
    EXPECT_EQ(platform::from_java(environment, nullptr), std::nullopt);
    EXPECT_EQ(platform::read_text_field(environment, broken, "mMissing"), "");
}

} // namespace
