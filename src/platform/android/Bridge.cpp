/*
 * Looks up Java-style classes, methods and fields by name in maps and runs the C++ functions
 * stored there. A static call goes through Find to the class and then to its method; an instance
 * call unwraps the object from the value and lets that object pick the method. Failed lookups and
 * values of the wrong kind both end in a BridgeError, so a caller has one exception type to catch
 * for them.
 */
#include "platform/android/Bridge.h"

namespace platform::android {

JavaObject& JavaObject::Method(std::string name, JavaMethod method) {
  methods_[std::move(name)] = std::move(method);
  return *this;
}

JavaValue JavaObject::Call(std::string_view method, const JavaArgs& args) {
  // A proxy's handler takes the call before the method table is looked at, so methods added to a
  // proxy with Method are not reached.
  if (proxy_) return proxy_(method, args);
  auto it = methods_.find(method);
  if (it == methods_.end()) throw BridgeError(className_ + " has no method " + std::string(method));
  return it->second(args);
}

Bridge& Bridge::Get() {
  // Registration works on the local b: a call to Get() from inside it would re-enter the
  // initialization of this static.
  static Bridge bridge = [] {
    Bridge b;
    RegisterDesktopClasses(b);
    return b;
  }();
  return bridge;
}

void Bridge::Register(std::string className, JavaClass javaClass) {
  classes_[std::move(className)] = std::move(javaClass);
}

void Bridge::Unregister(std::string_view className) {
  // An unknown name is no error here, unlike in Find.
  if (auto it = classes_.find(className); it != classes_.end()) classes_.erase(it);
}

void Bridge::Reset() {
  classes_.clear();
  RegisterDesktopClasses(*this);
}

const JavaClass& Bridge::Find(std::string_view className) const {
  auto it = classes_.find(className);
  if (it == classes_.end()) throw BridgeError("no class " + std::string(className));
  return it->second;
}

JavaValue Bridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
  const JavaClass& c = Find(className);
  auto it = c.staticMethods.find(method);
  if (it == c.staticMethods.end())
    throw BridgeError(std::string(className) + " has no static method " + std::string(method));
  return it->second(args);
}

JavaValue Bridge::GetStatic(std::string_view className, std::string_view field) {
  const JavaClass& c = Find(className);
  auto it = c.staticFields.find(field);
  if (it == c.staticFields.end())
    throw BridgeError(std::string(className) + " has no static field " + std::string(field));
  return it->second();
}

JavaValue Bridge::Call(const JavaValue& object, std::string_view method, const JavaArgs& args) {
  return AsObject(object)->Call(method, args);
}

std::shared_ptr<JavaObject> Bridge::Proxy(
    std::string interfaceName, std::function<JavaValue(std::string_view, const JavaArgs&)> handler) {
  auto proxy = std::make_shared<JavaObject>(std::move(interfaceName));
  proxy->proxy_ = std::move(handler);
  return proxy;
}

int64_t AsInt(const JavaValue& v) {
  // Nothing is converted: a bool or a double, even 3.0, throws.
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  throw BridgeError("expected a whole number");
}

std::string AsString(const JavaValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  throw BridgeError("expected text");
}

std::shared_ptr<JavaObject> AsObject(const JavaValue& v) {
  auto* o = std::get_if<std::shared_ptr<JavaObject>>(&v);
  // A null pointer counts as the wrong kind, so callers may use the result without a check.
  if (!o || !*o) throw BridgeError("expected an object");
  return *o;
}

}  // namespace platform::android
