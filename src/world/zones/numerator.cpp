/*
 * Raises three independent counters, one step per call, towards a shared limit, through methods
 * also registered by name.
 */
#include "world/zones/numerator.hpp"

namespace world {
namespace {
void countUpTo(int& counter, int limit) {
    // A limit of 0 keeps a counter at 0.
    if (counter < limit) ++counter;
}
}  // namespace

void Numerator::Num() { countUpTo(i, k); }
void Numerator::Num1() { countUpTo(i1, k); }
void Numerator::Num2() { countUpTo(i2, k); }

void Numerator::describeMethods(engine::MethodTable& m) const {
    m.add("Num", &Numerator::Num).add("Num1", &Numerator::Num1).add("Num2", &Numerator::Num2);
}

}  // namespace world
