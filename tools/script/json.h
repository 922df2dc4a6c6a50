// A small JSON value for the state the runner writes: ordered objects, arrays, strings
// (UTF-8), integers, doubles, booleans and null.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;  // null
  Json(bool b) : value_(b) {}
  Json(int i) : value_(static_cast<std::int64_t>(i)) {}
  Json(std::int64_t i) : value_(i) {}
  Json(double d) : value_(d) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  Json(Array a) : value_(std::move(a)) {}
  Json(Object o) : value_(std::move(o)) {}

  static Json EmptyObject() { return Json(Object{}); }
  static Json EmptyArray() { return Json(Array{}); }

  // Appends a key to an object (keys keep their order) or an element to an array.
  void Set(std::string key, Json value);
  void Push(Json value);

  // Compact text, as written into files and compared by expect-state.
  std::string Text() const;
  // What expect-state compares: a string's own characters, else the compact text.
  std::string Plain() const;
  // The value at a dotted path of object keys and array indices, or null when absent.
  const Json* Find(const std::string& path) const;

 private:
  const Json* Child(const std::string& step) const;
  void Write(std::string* out) const;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_ =
      nullptr;
};
