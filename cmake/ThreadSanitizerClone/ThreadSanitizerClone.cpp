// Linked into every program of a ThreadSanitizer build (CorvaneCompiler.cmake).
//
// Qt starts a QProcess's child through clone(CLONE_VM | CLONE_VFORK): the child runs in the
// parent's memory until it executes the program. ThreadSanitizer's clone() treats every clone
// without a new thread as a fork, so the child's after-fork bookkeeping writes the parent's own
// state, and the parent's then fails a runtime check ("!thr->slot", tsan_rtl.cpp) and aborts.
// Here such a clone gets its own copy of the memory, as ThreadSanitizer's vfork() does, and
// still suspends the parent until the child executes its program.
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int __interceptor_clone(int (*function)(void *), void *stack, int flags, void *argument, ...);

extern "C" int clone(int (*function)(void *), void *stack, int flags, void *argument, ...)
{
    // glibc's clone() reads its optional arguments whatever the flags; so does this one.
    va_list rest;
    va_start(rest, argument);
    auto *parentTid = va_arg(rest, pid_t *);
    void *tls = va_arg(rest, void *);
    auto *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    if ((flags & (CLONE_VM | CLONE_VFORK)) == (CLONE_VM | CLONE_VFORK))
        flags &= ~CLONE_VM;
    return __interceptor_clone(function, stack, flags, argument, parentTid, tls, childTid);
}
