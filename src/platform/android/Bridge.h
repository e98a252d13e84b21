#pragma once
// Calls into platform classes by their Java-style names ("java.util.Locale", "getDefault"). On a phone
// host these would cross into the system; on the desktop, C++ classes registered here answer them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::android {

class JavaObject;
using JavaValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<int64_t>,
                               std::shared_ptr<JavaObject>>;
using JavaArgs = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// An unknown class, method or field, or arguments of the wrong kind.
struct BridgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An instance behind the bridge: named methods, or one handler for every method (a callback proxy).
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className_(std::move(className)) {}
  JavaObject& Method(std::string name, JavaMethod method);
  JavaValue Call(std::string_view method, const JavaArgs& args = {});
  const std::string& ClassName() const { return className_; }

  // Held by value for records such as a vibration effect.
  std::map<std::string, JavaValue, std::less<>> fields;

 private:
  friend class Bridge;
  std::string className_;
  std::map<std::string, JavaMethod, std::less<>> methods_;
  std::function<JavaValue(std::string_view, const JavaArgs&)> proxy_;
};

// Static methods and fields of one class.
struct JavaClass {
  std::map<std::string, JavaMethod, std::less<>> staticMethods;
  std::map<std::string, std::function<JavaValue()>, std::less<>> staticFields;
};

class Bridge {
 public:
  // The process's bridge, with the desktop classes registered on first use.
  static Bridge& Get();

  // Replaces any class of that name.
  void Register(std::string className, JavaClass javaClass);
  void Unregister(std::string_view className);
  bool Has(std::string_view className) const { return classes_.count(className) > 0; }

  JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args = {});
  JavaValue GetStatic(std::string_view className, std::string_view field);
  // A new instance: the class's constructor, registered as the static method "<init>".
  JavaValue New(std::string_view className, const JavaArgs& args = {}) {
    return CallStatic(className, "<init>", args);
  }
  // An instance call on an object value; a non-object is a BridgeError.
  static JavaValue Call(const JavaValue& object, std::string_view method, const JavaArgs& args = {});
  // A C++ implementation of a platform interface: every call on it reaches the handler.
  static std::shared_ptr<JavaObject> Proxy(
      std::string interfaceName, std::function<JavaValue(std::string_view, const JavaArgs&)> handler);

  // Back to the desktop classes alone.
  void Reset();

 private:
  const JavaClass& Find(std::string_view className) const;
  std::map<std::string, JavaClass, std::less<>> classes_;
};

// Typed reads of values; a wrong kind is a BridgeError.
int64_t AsInt(const JavaValue& v);
std::string AsString(const JavaValue& v);
std::shared_ptr<JavaObject> AsObject(const JavaValue& v);

// Registers the desktop stand-ins (see DesktopClasses.cpp).
void RegisterDesktopClasses(Bridge& bridge);

}  // namespace platform::android
