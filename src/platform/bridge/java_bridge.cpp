#include "platform/bridge/java_bridge.h"

namespace rampart {
namespace {

// What answers where no Java runs: every operation fails, so callers take their failure path.
class NoJavaBridge final : public JavaBridge {
 public:
  std::unique_ptr<JavaProxy> CreateProxy(std::string_view, JavaCallListener&) override {
    throw JavaBridgeError(kMessage);
  }
  std::unique_ptr<JavaObject> NewObject(std::string_view, const JavaProxy&) override {
    throw JavaBridgeError(kMessage);
  }

 private:
  static constexpr const char* kMessage = "no Java bridge on this platform";
};

NoJavaBridge g_noBridge;
JavaBridge* g_current = nullptr;

}  // namespace

JavaBridge& JavaBridge::Current() {
  return g_current ? *g_current : g_noBridge;
}

void JavaBridge::SetCurrent(JavaBridge* bridge) {
  g_current = bridge;
}

}  // namespace rampart
