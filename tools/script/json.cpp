// Writing and walking the runner's JSON values.
#include "tools/script/json.h"

#include <charconv>
#include <cstdio>

namespace {

// Serialises a Json value to compact text and looks values up by dotted path. Write recurses
// through arrays and objects, appending to one string that the caller supplies, and object keys
// get the same escaping as string values. Find cuts a path at its dots and lets Child take one
// step at a time, so a lookup yields a pointer into the tree itself, not a copy.
void WriteString(const std::string& s, std::string* out) {
  out->push_back('"');
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        *out += "\\\"";
        break;
      case '\\':
        *out += "\\\\";
        break;
      case '\n':
        *out += "\\n";
        break;
      case '\t':
        *out += "\\t";
        break;
      case '\r':
        *out += "\\r";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          *out += escaped;
        } else {
          out->push_back(static_cast<char>(c));
        }
    }
  }
  out->push_back('"');
}

void WriteDouble(double d, std::string* out) {
  char text[32];
  // Without a format argument to_chars gives the shortest text that reads back as the same double,
  // regardless of locale: 0.1 stays "0.1" and 2.0 becomes "2".
  const auto end = std::to_chars(text, text + sizeof text, d).ptr;
  *out += std::string(text, end);
}

}  // namespace

void Json::Set(std::string key, Json value) {
  // std::get throws when the value is not an object. A repeated key is appended, not replaced, and
  // Child then finds the earlier one.
  std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
}

void Json::Push(Json value) {
  std::get<Array>(value_).push_back(std::move(value));
}

void Json::Write(std::string* out) const {
  if (std::holds_alternative<std::nullptr_t>(value_)) {
    *out += "null";
  } else if (const bool* b = std::get_if<bool>(&value_)) {
    *out += *b ? "true" : "false";
  } else if (const std::int64_t* i = std::get_if<std::int64_t>(&value_)) {
    *out += std::to_string(*i);
  } else if (const double* d = std::get_if<double>(&value_)) {
    WriteDouble(*d, out);
  } else if (const std::string* s = std::get_if<std::string>(&value_)) {
    WriteString(*s, out);
  } else if (const Array* a = std::get_if<Array>(&value_)) {
    out->push_back('[');
    for (std::size_t k = 0; k < a->size(); ++k) {
      if (k > 0) out->push_back(',');
      (*a)[k].Write(out);
    }
    out->push_back(']');
  } else {
    const Object& o = std::get<Object>(value_);
    out->push_back('{');
    for (std::size_t k = 0; k < o.size(); ++k) {
      if (k > 0) out->push_back(',');
      WriteString(o[k].first, out);
      out->push_back(':');
      o[k].second.Write(out);
    }
    out->push_back('}');
  }
}

std::string Json::Text() const {
  std::string out;
  Write(&out);
  return out;
}

std::string Json::Plain() const {
  if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
  return Text();
}

const Json* Json::Child(const std::string& step) const {
  if (const Object* o = std::get_if<Object>(&value_)) {
    for (const auto& [key, value] : *o) {
      if (key == step) return &value;
    }
    return nullptr;
  }
  if (const Array* a = std::get_if<Array>(&value_)) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    // The whole step must be a number within range: for an array of two, "1" is accepted while "",
    // "1x", "-1" and "2" give null.
    if (error != std::errc() || end != step.data() + step.size() || index >= a->size()) {
      return nullptr;
    }
    return &(*a)[index];
  }
  return nullptr;
}

const Json* Json::Find(const std::string& path) const {
  const Json* at = this;
  std::size_t start = 0;
  // For "a.1" the steps are "a" (start 0) and "1" (start 2), then start 4 ends the loop. An empty
  // path still takes one step, with an empty key.
  while (at != nullptr && start <= path.size()) {
    std::size_t dot = path.find('.', start);
    if (dot == std::string::npos) dot = path.size();
    at = at->Child(path.substr(start, dot - start));
    start = dot + 1;
  }
  return at;
}
