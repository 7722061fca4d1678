/*
 * Repeats names from One.h in other roles: Nested, Local and InFunction are namespace-level types
 * here, and Row has another member.
 */
#pragma once
namespace nv {
struct Declared final {};
struct Row {
    int b;
};
struct Nested {};
struct Local {};
struct InFunction {};
struct InString {};
struct InComment {};
struct Hidden {};
enum Kind2 { C };
using Alias = long;
namespace other {
struct Same {};
}  // namespace other
template <>
struct Template<int> {};
}  // namespace nv
namespace nv::inner {
class Same : public ::Base {};
}  // namespace nv::inner
