#pragma once

#include <functional>
#include <memory>

namespace lf {

// Pieces of one caller's pixel work, run on the Bands pool while the caller
// goes on. waitForDone() runs every piece that no worker has begun in the
// calling thread and then waits only for the pieces being run: the caller
// never waits behind work queued on the pool, so it may be anywhere, a
// Bands worker too. Pieces may refer to the caller's state: none runs once
// waitForDone() (or the destructor) has returned. One caller's thread only.
class BandWork
{
public:
    BandWork();
    // Waits for the pieces added, as waitForDone().
    ~BandWork();
    BandWork(const BandWork &) = delete;
    BandWork &operator=(const BandWork &) = delete;

    // Queues piece on the Bands pool.
    void add(std::function<void()> piece);
    // Returns once every piece added has been run.
    void waitForDone();

private:
    struct Shared;
    std::shared_ptr<Shared> d;
};

} // namespace lf
