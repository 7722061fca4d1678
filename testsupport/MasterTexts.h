#pragma once

#include <string>

namespace nv::db {
class Connection;
}

namespace nv::test {

// How a road's masters carry their optional texts (a customer's address,
// registry numbers and phones, an article's bar code, model and place, a
// warehouse's place, a cash box's bank account): as the road typed them, all
// empty, or all filled to the last character their columns take.
enum class MasterTexts { AsTyped, Empty, Full };

// Rewrites the optional texts of every master row of `year` as `shape` says
// (AsTyped leaves them). The windows read the masters again afterwards.
void shapeMasterTexts(db::Connection& year, MasterTexts shape);

// "AsTyped", "Empty", "Full": the name of a parameterised case.
std::string nameOf(MasterTexts shape);

}  // namespace nv::test
