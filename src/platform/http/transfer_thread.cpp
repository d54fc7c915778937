/*
 * Runs HTTP transfers on one background thread with libcurl's multi interface. Other threads call
 * Start and Cancel, which queue a transfer under mutex_ and wake the loop; Run takes the queues,
 * admits or cancels, lets libcurl work and collects what ended. active_ and limits_ are used
 * without a lock because they belong to that thread until Stop has joined it. A running transfer
 * that ends in the loop goes through Finish, which sets its done flag, and then Release, which
 * hands its slot to the next one waiting.
 */
#include "platform/http/transfer_thread.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace velmor {

Transfer::Transfer() : easy(curl_easy_init()) {
    if (!easy)
        throw std::runtime_error("cannot create an HTTP transfer");
}

Transfer::~Transfer() {
    // The handle goes before the list, because libcurl does not copy the headers and the handle
    // still points at them.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

TransferThread& TransferThread::Get() {
    // Never destroyed: requests released by other static destructors after the
    // thread stopped must still find it (their cancels are then ignored).
    static TransferThread* instance = [] {
        auto* thread = new TransferThread();
        std::atexit([] { Get().Stop(); });
        return thread;
    }();
    return *instance;
}

TransferThread::TransferThread() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("cannot initialise libcurl");
    multi_ = curl_multi_init();
    if (!multi_)
        throw std::runtime_error("cannot create the HTTP transfer set");
    thread_ = std::thread([this] { Run(); });
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            toStart_.push_back(std::move(transfer));
            transfer = nullptr;
        }
    }
    if (transfer) {
        // Too late to run, so the transfer is ended here, on the caller's thread, with the result
        // written before done.
        transfer->result = CURLE_ABORTED_BY_CALLBACK;
        transfer->done.store(true, std::memory_order_release);
        return;
    }
    curl_multi_wakeup(multi_);
}

void TransferThread::Cancel(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        toCancel_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
}

void TransferThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    // The thread has been joined, so its members can be touched here. Release is not called, as it
    // would start waiting transfers; the handles leave the set before it is cleaned up.
    for (auto& [easy, transfer] : active_) {
        curl_multi_remove_handle(multi_, easy);
        Finish(transfer, CURLE_ABORTED_BY_CALLBACK);
    }
    active_.clear();
    for (auto& [limit, state] : limits_)
        for (auto& transfer : state.waiting)
            Finish(transfer, CURLE_ABORTED_BY_CALLBACK);
    limits_.clear();
    toStart_.clear();
    toCancel_.clear();
    curl_multi_cleanup(multi_);
}

// Both vectors must come in empty, because the swap puts their old contents into the queues. The
// lock is held for the swap alone, not while transfers are processed.
bool TransferThread::TakeCommands(std::vector<std::shared_ptr<Transfer>>& starts,
                                  std::vector<std::shared_ptr<Transfer>>& cancels) {
    std::lock_guard lock(mutex_);
    starts.swap(toStart_);
    cancels.swap(toCancel_);
    return !stopping_;
}

void TransferThread::Run() {
    std::vector<std::shared_ptr<Transfer>> starts;
    std::vector<std::shared_ptr<Transfer>> cancels;
    while (TakeCommands(starts, cancels)) {
        for (auto& transfer : starts)
            Admit(std::move(transfer));
        // Cancels come after starts, so one queued together with its start still finds the
        // transfer. A transfer neither waiting nor active has already ended and is passed over.
        for (auto& transfer : cancels) {
            if (CancelWaiting(transfer) || active_.erase(transfer->easy) == 0)
                continue;
            curl_multi_remove_handle(multi_, transfer->easy);
            Finish(transfer, CURLE_ABORTED_BY_CALLBACK);
            Release(*transfer);
        }
        starts.clear();
        cancels.clear();
        int running = 0;
        // The poll below sleeps for up to 1000 ms, but a wakeup ends it early, even one sent just
        // before it began.
        curl_multi_perform(multi_, &running);
        // A waiting transfer that took an ended one's place is driven at once.
        if (!CollectFinished())
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

// With a limit of 2, transfers A and B raise running to 2 and C waits. When A ends, Release passes
// its slot to C and running stays 2; as B and C end it falls to 1, then to 0, which erases the
// entry.
void TransferThread::Admit(std::shared_ptr<Transfer> transfer) {
    if (transfer->limit) {
        LimitState& state = limits_[transfer->limit.get()];
        if (state.running >= transfer->limit->most()) {
            state.waiting.push_back(std::move(transfer));
            return;
        }
        ++state.running;
    }
    Add(std::move(transfer));
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
    if (curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK) {
        active_.emplace(transfer->easy, std::move(transfer));
        return;
    }
    Finish(transfer, CURLE_FAILED_INIT);
    Release(*transfer);
}

bool TransferThread::Release(const Transfer& transfer) {
    if (!transfer.limit)
        return false;
    auto found = limits_.find(transfer.limit.get());
    LimitState& state = found->second;
    if (state.waiting.empty()) {
        if (--state.running == 0)
            limits_.erase(found);
        return false;
    }
    auto next = std::move(state.waiting.front());
    state.waiting.pop_front();
    // Add can fail and call Release again, which may erase this limit's entry, so state must not
    // be used after it.
    Add(std::move(next));
    return true;
}

// A waiting transfer holds no slot, so running stays as it is and Release is not needed.
bool TransferThread::CancelWaiting(const std::shared_ptr<Transfer>& transfer) {
    if (!transfer->limit)
        return false;
    auto found = limits_.find(transfer->limit.get());
    if (found == limits_.end())
        return false;
    auto& waiting = found->second.waiting;
    auto place = std::find(waiting.begin(), waiting.end(), transfer);
    if (place == waiting.end())
        return false;
    waiting.erase(place);
    Finish(transfer, CURLE_ABORTED_BY_CALLBACK);
    return true;
}

bool TransferThread::CollectFinished() {
    bool startedWaiting = false;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Copied first, because removing the handle makes the message invalid.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = active_.find(easy);
        curl_multi_remove_handle(multi_, easy);
        if (found == active_.end())
            continue;
        auto transfer = std::move(found->second);
        active_.erase(found);
        Finish(transfer, result);
        // Release stands first so that || cannot skip it once startedWaiting is true.
        startedWaiting = Release(*transfer) || startedWaiting;
    }
    return startedWaiting;
}

void TransferThread::Finish(const std::shared_ptr<Transfer>& transfer, CURLcode result) {
    transfer->result = result;
    // The call with null and 0 marks the end of the body. An exception from it turns a success
    // into a write error; an earlier failure keeps its own code.
    if (transfer->bodyObserver) {
        try {
            transfer->bodyObserver(nullptr, 0);
        } catch (const std::exception&) {
            if (result == CURLE_OK)
                transfer->result = CURLE_WRITE_ERROR;
        }
    }
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->responseCode);
    curl_easy_getinfo(transfer->easy, CURLINFO_OS_ERRNO, &transfer->osErrno);
    if (transfer->file) {
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // An observer that failed at the end (one that writes the file) failed the transfer.
        transfer->file->Close(transfer->result == CURLE_OK && transfer->responseCode < 400,
                              announced);
    }
    // Comes last: the release order lets a thread that reads done with acquire order see the
    // fields written above.
    transfer->done.store(true, std::memory_order_release);
}

}  // namespace velmor
