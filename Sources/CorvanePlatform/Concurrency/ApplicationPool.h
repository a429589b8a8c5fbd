#pragma once

class QThreadPool;

/// The application's one pool of worker threads, which runs all background work: the jobs of
/// BackgroundJobs and any other (`QtConcurrent::run(ApplicationPool::current(), …)`). It is
/// made with the application object, as a child of it, and ends with it once the work it
/// holds has run, so no work outlives the application and none runs on Qt's global pool.
namespace ApplicationPool {

/// The pool of the application object that exists now. Ask only while one exists.
[[nodiscard]] QThreadPool *current();

} // namespace ApplicationPool
