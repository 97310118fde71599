// The Java half of the engine's Java bridge on Android (see ../sdl_java_bridge.h): a proxy of a
// Java interface whose calls are handed to native code. Ships with the application's Java
// sources; the native side registers invokeNative when it makes its first proxy.
package org.rampart.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

public final class NativeInvocationHandler implements InvocationHandler {
  private long target;

  public NativeInvocationHandler(long target) {
    this.target = target;
  }

  /** An object implementing {@code iface} whose calls reach {@code handler}. */
  public static Object proxyFor(Class<?> iface, Object handler) {
    return Proxy.newProxyInstance(
        iface.getClassLoader(), new Class<?>[] {iface}, (InvocationHandler) handler);
  }

  /** Called by native code before the target goes away; later calls are dropped. */
  public synchronized void detach() {
    target = 0;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "equals":
          return proxy == args[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        default:
          return "NativeInvocationHandler proxy";
      }
    }
    // Held during the call, so detach waits for a call in flight to finish.
    synchronized (this) {
      if (target != 0) invokeNative(target, method.getName(), args);
    }
    return null;
  }

  private static native Object invokeNative(long target, String method, Object[] args);
}
