/*
 * Constructing a comparison puts its address in one shared list, from which main() prints the
 * ratios.
 */
#include "support/comparison.h"

namespace bench
{

comparison::comparison(std::string title, std::string subject, std::string baseline, double limit)
    : title(std::move(title)), subject(std::move(subject)), baseline(std::move(baseline)), limit(limit)
{
    all().push_back(this);
}

std::vector<const comparison*>& comparison::all()
{
    // Created at the first call, because comparisons in several files register before main() in no
    // fixed order.
    static std::vector<const comparison*> declared;
    return declared;
}

} // namespace bench
