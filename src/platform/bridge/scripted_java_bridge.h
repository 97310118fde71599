// ScriptedJavaBridge: a Java bridge without Java, for tests and headless runs. Objects answer
// their boolean methods from a table (false until told otherwise), record every call in order,
// and fail with a given message where told to. The script plays the Java side's calls back to
// the listener of the newest live proxy, in whatever order and with whatever argument a test
// needs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/java_bridge.h"

namespace rampart {

class ScriptedJavaBridge : public JavaBridge {
 public:
  /// One call made on an object: its class, the method and its argument (none for a method
  /// without one).
  struct Call {
    std::string className;
    std::string method;
    std::optional<std::string> argument;
  };

  ScriptedJavaBridge();
  ~ScriptedJavaBridge() override;
  ScriptedJavaBridge(const ScriptedJavaBridge&) = delete;
  ScriptedJavaBridge& operator=(const ScriptedJavaBridge&) = delete;

  std::unique_ptr<JavaProxy> CreateProxy(std::string_view interfaceName,
                                         JavaCallListener& listener) override;
  std::unique_ptr<JavaObject> NewObject(std::string_view className,
                                        const JavaProxy& argument) override;

  /// What the boolean method `method` answers from now on.
  void SetAnswer(std::string_view method, bool answer);
  /// Makes whatever has the name `name` fail with `message`: a method of any object, a class
  /// being made, or an interface being implemented.
  void SetFailure(std::string_view name, std::string message);
  void ClearFailure(std::string_view name);
  /// Makes every operation fail with `message` (an empty message ends that).
  void FailEverything(std::string message);

  /// Every call made on the bridge's objects, failed ones included, in order.
  const std::vector<Call>& Calls() const;
  int CallCount(std::string_view method) const;
  void ClearCalls();
  /// The classes made and the interfaces implemented so far, in order.
  const std::vector<std::string>& MadeClasses() const;
  const std::vector<std::string>& ImplementedInterfaces() const;

  /// The Java side calls `method` on the newest proxy still alive; false when there is none.
  bool CallBack(std::string_view method, std::optional<std::string> argument);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace rampart
