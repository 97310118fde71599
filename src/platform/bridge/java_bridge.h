// The Java bridge: the engine's way to reach Java objects of the device from C++ and to receive
// their calls. A Java object is made by class name with one constructor argument, a proxy that
// implements a Java interface on our side; its methods are then called by name with one text
// argument or none, answering a boolean or nothing. Calls the Java object makes on the proxy
// reach a JavaCallListener by method name with their one text argument.
//
// Every operation may fail (no such class or method, the Java side raised an error, no Java
// at all on this platform): failures are thrown as JavaBridgeError, and callers catch them. A
// phone build installs a JNI backend; elsewhere the installed bridge fails every call unless a
// scripted one is installed (tests).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rampart {

/// A call across the bridge that failed; what() carries the other side's message.
class JavaBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Our side of a Java interface: receives the calls the Java side makes on a proxy.
class JavaCallListener {
 public:
  virtual ~JavaCallListener() = default;
  /// `method` is the Java method's name; `argument` its one text argument (empty optional for
  /// a null text or a method without arguments). Called on the thread the Java side calls on.
  virtual void OnJavaCall(std::string_view method, const std::optional<std::string>& argument) = 0;
};

/// A listener seen from Java as an implementation of an interface. It forwards calls to its
/// listener while it exists; the listener must outlive it.
class JavaProxy {
 public:
  virtual ~JavaProxy() = default;
};

/// A Java object made through the bridge. Each call throws JavaBridgeError when it fails.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  /// Calls `method()` (no argument, no result).
  virtual void Call(std::string_view method) = 0;
  /// Calls `method(String argument)` (no result).
  virtual void Call(std::string_view method, std::string_view argument) = 0;
  /// Calls `boolean method()`.
  virtual bool CallBool(std::string_view method) = 0;
  /// Calls `boolean method(String argument)`.
  virtual bool CallBool(std::string_view method, std::string_view argument) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  /// A proxy implementing the Java interface `interfaceName` (a dotted class name) whose calls
  /// reach `listener`. Throws JavaBridgeError.
  virtual std::unique_ptr<JavaProxy> CreateProxy(std::string_view interfaceName,
                                                 JavaCallListener& listener) = 0;
  /// A new instance of the Java class `className` (dotted name) built with `argument` as its
  /// only constructor argument. The proxy must outlive the object. Throws JavaBridgeError.
  virtual std::unique_ptr<JavaObject> NewObject(std::string_view className,
                                                const JavaProxy& argument) = 0;

  /// The installed bridge; without one, a bridge whose every operation fails with "no Java
  /// bridge on this platform".
  static JavaBridge& Current();
  /// Installs `bridge` (borrowed; null goes back to the failing one).
  static void SetCurrent(JavaBridge* bridge);
};

}  // namespace rampart
