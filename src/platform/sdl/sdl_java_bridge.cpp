/*
 * Lets native code call Java objects and be called back by them. A proxy ties a Java interface to
 * a C++ listener: Java calls it, its handler passes the address of a ProxyTarget to InvokeNative,
 * and that forwards the call to the listener. A Java object is built with such a proxy as its
 * constructor argument and is then called by method name. Java exceptions raised by these calls
 * are turned into JavaBridgeError, while C++ exceptions are stopped before they reach Java.
 * Whatever outlives a single call is held by a global reference, which the wrapper's destructor
 * releases.
 */
#include "platform/sdl/sdl_java_bridge.h"

#ifdef __ANDROID__

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace rampart {
namespace {

constexpr const char* kHandlerClass = "org.rampart.bridge.NativeInvocationHandler";

// JNI environments belong to one thread, so this is asked for afresh in each operation rather than
// stored.
JNIEnv* Env() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) throw JavaBridgeError("no JNI environment on this thread");
  return env;
}

// JNI signatures write class names with slashes, while ClassLoader.loadClass takes dots: "a.b.C"
// becomes "a/b/C".
std::string Slashed(std::string_view dotted) {
  std::string out(dotted);
  for (char& c : out)
    if (c == '.') c = '/';
  return out;
}

// A pending Java exception becomes a JavaBridgeError carrying its toString().
void ThrowIfPending(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return;
  jthrowable error = env->ExceptionOccurred();
  // The exception has to be cleared before toString() is looked up and called, because JNI allows
  // hardly any calls while one is pending.
  env->ExceptionClear();
  std::string message(what);
  jclass throwable = env->GetObjectClass(error);
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  auto text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
  // toString() may throw as well. That second exception is dropped, and the message is then just
  // `what`.
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    message += std::string(": ") + (chars ? chars : "");
    if (chars) env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
  }
  env->DeleteLocalRef(throwable);
  env->DeleteLocalRef(error);
  throw JavaBridgeError(message);
}

// The application's class of that dotted name (a local reference).
jclass LoadClass(JNIEnv* env, std::string_view dotted) {
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) throw JavaBridgeError("no activity");
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getLoader =
      env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallObjectMethod(activity, getLoader);
  // References are deleted before the check, since it may throw; deleting a local reference is
  // allowed while an exception is pending.
  env->DeleteLocalRef(activityClass);
  env->DeleteLocalRef(activity);
  ThrowIfPending(env, "getClassLoader");
  jclass loaderClass = env->GetObjectClass(loader);
  jmethodID loadClass =
      env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jstring name = env->NewStringUTF(std::string(dotted).c_str());
  auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
  env->DeleteLocalRef(name);
  env->DeleteLocalRef(loaderClass);
  env->DeleteLocalRef(loader);
  ThrowIfPending(env, std::string("loadClass ") + std::string(dotted));
  return found;
}

// What a native invocation handler points at. The handler is told to forget it before it goes.
struct ProxyTarget {
  JavaCallListener* listener = nullptr;
};

// NativeInvocationHandler.invokeNative(long target, String method, Object[] args): the Java
// side called `method` on the proxy. No C++ exception may cross back into Java.
jobject JNICALL InvokeNative(JNIEnv* env, jobject, jlong target, jstring method,
                             jobjectArray args) {
  try {
    auto* to = reinterpret_cast<ProxyTarget*>(target);
    // A zero target or an empty listener means there is nobody to tell, so Java simply gets null.
    if (!to || !to->listener || !method) return nullptr;
    const char* chars = env->GetStringUTFChars(method, nullptr);
    const std::string name = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(method, chars);
    // Only the first argument is passed on, and only if it is a String. No arguments, a null or
    // another type leave this unset, which the listener can tell apart from an empty string.
    std::optional<std::string> argument;
    if (args && env->GetArrayLength(args) > 0) {
      jobject first = env->GetObjectArrayElement(args, 0);
      jclass stringClass = env->FindClass("java/lang/String");
      if (first && env->IsInstanceOf(first, stringClass)) {
        const char* text = env->GetStringUTFChars(static_cast<jstring>(first), nullptr);
        argument = text ? text : "";
        if (text) env->ReleaseStringUTFChars(static_cast<jstring>(first), text);
      }
      env->DeleteLocalRef(stringClass);
      if (first) env->DeleteLocalRef(first);
    }
    // Runs directly on the thread Java called from, and Java waits until the listener returns. Its
    // result is always null, so a listener cannot answer through the proxy.
    to->listener->OnJavaCall(name, argument);
  } catch (...) {
    // The listener's own failures stay on this side.
  }
  return nullptr;
}

// Owns the handler, the Java proxy and the target they lead to. The listener is only pointed at,
// so it must outlive this object.
class JniProxy final : public JavaProxy {
 public:
  JniProxy(JNIEnv* env, std::string_view interfaceName, JavaCallListener& listener)
      : interfaceName_(Slashed(interfaceName)), target_(std::make_unique<ProxyTarget>()) {
    target_->listener = &listener;
    jclass handlerClass = LoadClass(env, kHandlerClass);
    // Native methods are bound to the class, not to an instance, so later proxies need no
    // registration. The signature must match InvokeNative's parameters after the environment and
    // the object: a long, a String and an Object array, returning an Object.
    static std::atomic<bool> registered{false};
    if (!registered.exchange(true)) {
      // Some jni.h versions declare the name and signature as char*.
      const JNINativeMethod natives[] = {
          {const_cast<char*>("invokeNative"),
           const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
           reinterpret_cast<void*>(&InvokeNative)}};
      env->RegisterNatives(handlerClass, natives, 1);
      ThrowIfPending(env, "RegisterNatives");
    }
    // The handler's constructor takes the target's address as a Java long, which is wide enough
    // for a pointer. The target is allocated on its own so that this address stays fixed.
    jmethodID make = env->GetMethodID(handlerClass, "<init>", "(J)V");
    handler_ = env->NewGlobalRef(
        env->NewObject(handlerClass, make, reinterpret_cast<jlong>(target_.get())));
    ThrowIfPending(env, "NativeInvocationHandler");
    jclass iface = LoadClass(env, interfaceName);
    jmethodID proxyFor = env->GetStaticMethodID(
        handlerClass, "proxyFor", "(Ljava/lang/Class;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject proxy = env->CallStaticObjectMethod(handlerClass, proxyFor, iface, handler_);
    ThrowIfPending(env, "Proxy.newProxyInstance");
    // Local references end with the native call that made them, so the proxy is kept through a
    // global one.
    proxy_ = env->NewGlobalRef(proxy);
    env->DeleteLocalRef(proxy);
    env->DeleteLocalRef(iface);
    env->DeleteLocalRef(handlerClass);
  }
  ~JniProxy() override {
    // Env() is not used here because it throws, and an exception leaving a destructor would end
    // the program.
    JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return;
    if (handler_) {
      jclass handlerClass = env->GetObjectClass(handler_);
      // Detaching comes first, while target_ still exists: members are destroyed only after this
      // body has run.
      env->CallVoidMethod(handler_, env->GetMethodID(handlerClass, "detach", "()V"));
      if (env->ExceptionCheck()) env->ExceptionClear();
      env->DeleteLocalRef(handlerClass);
      env->DeleteGlobalRef(handler_);
    }
    if (proxy_) env->DeleteGlobalRef(proxy_);
  }

  jobject Object() const { return proxy_; }
  const std::string& InterfaceName() const { return interfaceName_; }

 private:
  std::string interfaceName_;
  std::unique_ptr<ProxyTarget> target_;
  jobject handler_ = nullptr;
  jobject proxy_ = nullptr;
};

// Takes over the global reference it is given. Methods are looked up by name and exact signature
// on each call, so a missing one shows up as a JavaBridgeError at the call, not at construction.
class JniObject final : public JavaObject {
 public:
  explicit JniObject(jobject global) : object_(global) {}
  ~JniObject() override {
    if (JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) env->DeleteGlobalRef(object_);
  }

  void Call(std::string_view method) override {
    JNIEnv* env = Env();
    env->CallVoidMethod(object_, Method(env, method, "()V"));
    ThrowIfPending(env, method);
  }
  void Call(std::string_view method, std::string_view argument) override {
    JNIEnv* env = Env();
    jmethodID id = Method(env, method, "(Ljava/lang/String;)V");
    jstring text = env->NewStringUTF(std::string(argument).c_str());
    env->CallVoidMethod(object_, id, text);
    // Released before the check, so the string does not linger when the method threw.
    env->DeleteLocalRef(text);
    ThrowIfPending(env, method);
  }
  bool CallBool(std::string_view method) override {
    JNIEnv* env = Env();
    const jboolean answer = env->CallBooleanMethod(object_, Method(env, method, "()Z"));
    // The answer means nothing if the method threw, so the exception is checked before it is used.
    ThrowIfPending(env, method);
    return answer == JNI_TRUE;
  }
  bool CallBool(std::string_view method, std::string_view argument) override {
    JNIEnv* env = Env();
    jmethodID id = Method(env, method, "(Ljava/lang/String;)Z");
    jstring text = env->NewStringUTF(std::string(argument).c_str());
    const jboolean answer = env->CallBooleanMethod(object_, id, text);
    env->DeleteLocalRef(text);
    ThrowIfPending(env, method);
    return answer == JNI_TRUE;
  }

 private:
  jmethodID Method(JNIEnv* env, std::string_view name, const char* signature) {
    // The lookup uses the object's runtime class, so inherited methods are found too. A failed
    // lookup leaves NoSuchMethodError pending, which becomes the exception thrown below.
    jclass type = env->GetObjectClass(object_);
    jmethodID id = env->GetMethodID(type, std::string(name).c_str(), signature);
    env->DeleteLocalRef(type);
    ThrowIfPending(env, name);
    return id;
  }

  jobject object_;
};

}  // namespace

std::unique_ptr<JavaProxy> SdlJavaBridge::CreateProxy(std::string_view interfaceName,
                                                      JavaCallListener& listener) {
  return std::make_unique<JniProxy>(Env(), interfaceName, listener);
}

std::unique_ptr<JavaObject> SdlJavaBridge::NewObject(std::string_view className,
                                                     const JavaProxy& argument) {
  // The cast is unchecked: the argument must be a proxy made by CreateProxy of this bridge.
  const auto& proxy = static_cast<const JniProxy&>(argument);
  JNIEnv* env = Env();
  jclass type = LoadClass(env, className);
  // For a proxy of "a.b.Listener" this gives "(La/b/Listener;)V". JNI compares signatures exactly,
  // so the constructor must declare that very interface, not one it extends.
  const std::string signature = "(L" + proxy.InterfaceName() + ";)V";
  jmethodID make = env->GetMethodID(type, "<init>", signature.c_str());
  ThrowIfPending(env, className);
  jobject made = env->NewObject(type, make, proxy.Object());
  env->DeleteLocalRef(type);
  ThrowIfPending(env, className);
  jobject global = env->NewGlobalRef(made);
  env->DeleteLocalRef(made);
  return std::make_unique<JniObject>(global);
}

}  // namespace rampart

#endif  // __ANDROID__
