/*
 * Checks the links, coordinates and map depth that a node manages, without drawing anything.
 * Children point to parents that may die first, and world positions are worked out through the
 * chain of parents up to the scene.
 */
#include "engine/scene/scene.h"
#include "support/screen.h"

namespace
{

using engine::node;

TEST(node, a_parent_link_never_dangles_or_loops)
{
    node first;
    node last;
    auto parent = std::make_unique<node>();
    auto middle = std::make_unique<node>();
    for (node* child : {&first, middle.get(), &last})
        EXPECT_TRUE(child->set_parent_node(parent.get()));
    // Last is a child of parent, so this link would close a loop.
    EXPECT_FALSE(parent->set_parent_node(&last));
    EXPECT_FALSE(first.set_parent_node(&first));

    // The middle child goes first, so the parent must have forgotten it before its own end, when
    // it clears the links of the children it has left.
    middle.reset();
    parent.reset();
    EXPECT_EQ(first.get_parent_node(), nullptr);
    EXPECT_EQ(last.get_parent_node(), nullptr);
}

TEST(node, its_world_position_follows_its_parents_as_they_are_now)
{
    const auto scene = engine::scene::create();
    node manager;
    node widget;
    scene->add_child(manager);
    widget.set_parent_node(&manager);
    widget.set_win_position(10, 30);

    scene->set_content_size({200, 100});
    EXPECT_EQ(widget.node_to_world()({}), (engine::point{10, 70}));
    manager.set_win_position(0, -20);
    scene->set_node_scale(2, 3);
    // The offsets add up to 30 - 20 = 10 down, the scale makes that 30, and 100 - 30 is 70.
    EXPECT_EQ(widget.node_to_world()({}), (engine::point{20, 70}));
    EXPECT_EQ(widget.node_to_world()({1, 1}), (engine::point{22, 73}));
}

TEST(node, only_a_map_item_takes_its_depth_from_a_new_position)
{
    node item;
    item.set_win_position(1, 2);
    item.set_user_data(1);
    item.set_win_position(1, 2);
    EXPECT_EQ(item.get_zorder_in_map(), 0);
    item.set_win_position(3, 2);
    EXPECT_EQ(item.get_zorder_in_map(), 3 + 2 * 65536);
    item.set_win_position(0, 40000);
    // This is more than 32 bits with a sign can hold, so the depth needs a wider type.
    EXPECT_EQ(item.get_zorder_in_map(), 40000LL * 65536);
    item.set_win_position(0, 1e30F);
    EXPECT_EQ(item.get_zorder_in_map(), node::max_map_depth);
}

} // namespace
