#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace nv {

class YearCollection;

// The kinds of collection every working year holds, installed by the data
// libraries above the company (the ledger, the documents) through their own
// install call, which the program's start makes once. A year creates one of
// each kind, in the order they were first installed.
namespace yearcollections {

using Factory = std::shared_ptr<YearCollection> (*)();

// Adds a kind under `name`; installing a name again changes nothing.
void install(const QString& name, Factory make);
// One new collection of each installed kind, in order.
std::vector<std::shared_ptr<YearCollection>> createAll();

}  // namespace yearcollections
}  // namespace nv
