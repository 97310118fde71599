// The Java bridge of a phone build, on the JNI environment and activity that SDL keeps for the
// game's thread. Classes are found through the activity's class loader (the system loader of a
// native thread does not know the application's classes). Proxies are java.lang.reflect.Proxy
// instances whose invocation handler, android/NativeInvocationHandler.java (shipped with the
// application's Java sources), hands every call to native code. Compiled only for Android.
#pragma once

#ifdef __ANDROID__

#include <memory>
#include <string_view>

#include "platform/bridge/java_bridge.h"

namespace rampart {

class SdlJavaBridge final : public JavaBridge {
 public:
  std::unique_ptr<JavaProxy> CreateProxy(std::string_view interfaceName,
                                         JavaCallListener& listener) override;
  std::unique_ptr<JavaObject> NewObject(std::string_view className,
                                        const JavaProxy& argument) override;
};

}  // namespace rampart

#endif  // __ANDROID__
