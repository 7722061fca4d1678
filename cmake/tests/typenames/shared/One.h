/*
 * Puts type names where their reach differs: nested in a struct, local to a function, in an
 * unnamed namespace, or only in a comment, a macro or a string.
 */
#pragma once
// struct InComment { };
#define DECLARE(name) struct name { }
namespace nv {
class Declared;
struct Row {
    struct Nested {
        int a;
    };
    using Local = int;
};
enum class Kind : int { A, B };
using Alias = int;
namespace inner {
struct Same {};
}  // namespace inner
namespace {
struct Hidden {};
}  // namespace
inline const char* text()
{
    struct InFunction {};
    return "struct InString {";
}
template <class T>
class Template : public Base<T> {
    char brace = '{';
};
}  // namespace nv
