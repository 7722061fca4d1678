#pragma once
namespace nv::test {
struct Fixture {};
}  // namespace nv::test
