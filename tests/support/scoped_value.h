// A process-wide value (a global of the framework, an environment variable) set for one
// scope and given back its old value after, also when an assertion leaves the test early:
// tests run in any order (--gtest_shuffle), so a value one test sets must not reach the next.
#pragma once

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& place, T value) : place_(place), old_(std::exchange(place, std::move(value))) {}
  ~ScopedValue() { place_ = std::move(old_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& place_;
  T old_;
};

template <typename T>
class ScopedValue<std::atomic<T>> {
 public:
  ScopedValue(std::atomic<T>& place, T value) : place_(place), old_(place.exchange(value)) {}
  ~ScopedValue() { place_ = old_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  std::atomic<T>& place_;
  T old_;
};

template <typename T, typename V>
ScopedValue(T&, V) -> ScopedValue<T>;

// The environment variable `name` set to `value` (nullopt: removed) for the object's life.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Put(value);
  }
  ~ScopedEnvironment() { Put(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Put(const std::optional<std::string>& value) const {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};
