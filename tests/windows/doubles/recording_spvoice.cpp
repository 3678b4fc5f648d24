// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for SAPI's SpVoice, which Wine has only as stubs: it takes the
// texts the program gives it, "speaks" each on a thread of its own for about
// as long as a voice would, and writes down what it said, when, and with
// which voice, for the tests to read. The voice tokens stay Wine's own.
//
// ADDIZIONE_SPEECH_SAID   file appended with a line per text as it starts:
//                         language, text, start (Unix seconds), voice, flags
//                         (tab-separated), and a line per unexpected call:
//                         "unexpected", what, time.
// ADDIZIONE_SPEECH_ENDED  file appended with the end time of each text that
//                         was spoken to its end.
// ADDIZIONE_SPEECH_PACE   "espeak-ng": each text takes about as long as that
//                         voice takes, 70 ms a character and 200 ms more;
//                         otherwise 10 ms.
// ADDIZIONE_SPEECH_FROZEN non-empty: Speak never returns.

#include <windows.h>

#include <sapi.h>

#include "com_object.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr CLSID spVoiceClass = {0x96749377, 0x3391, 0x11d2, {0x9e, 0xe3, 0x00, 0xc0, 0x4f, 0x79, 0x73, 0x96}};
constexpr ULONGLONG endInterest = SPFEI(SPEI_END_INPUT_STREAM);

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

// Seconds since the Unix epoch, to the millisecond.
std::string now()
{
    FILETIME time;
    GetSystemTimePreciseAsFileTime(&time);
    const ULONGLONG ticks = (ULONGLONG(time.dwHighDateTime) << 32 | time.dwLowDateTime) - 116444736000000000ull;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%03llu", ticks / 10000000, ticks / 10000 % 1000);
    return text;
}

// Appends a line to the file the variable names, if it names one, at once:
// the test reads it while the program runs.
void append(const char* variable, const std::string& line)
{
    static std::mutex files;
    const char* path = std::getenv(variable);
    if (!path || !*path)
        return;
    std::lock_guard lock(files);
    if (std::FILE* file = std::fopen(path, "ab")) {
        std::fputs(line.c_str(), file);
        std::fclose(file);
    }
}

void unexpected(const std::string& what)
{
    append("ADDIZIONE_SPEECH_SAID", "unexpected\t" + what + "\t" + now() + "\n");
    std::fprintf(stderr, "recording_spvoice: unexpected %s\n", what.c_str());
}

std::string hex(ULONGLONG value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}

struct Text {
    std::wstring text;
    std::wstring voice;
    DWORD flags;
    ULONG stream;
};

class Voice final : public ComObject<ISpVoice, ISpEventSource, ISpNotifySource> {
public:
    Voice() : owner_(GetCurrentThreadId())
    {
        APTTYPE type;
        APTTYPEQUALIFIER qualifier;
        if (FAILED(CoGetApartmentType(&type, &qualifier)) || type != APTTYPE_MTA)
            unexpected("SpVoice made outside the multithreaded apartment");
        worker_ = std::thread([this] { speak(); });
    }
    ~Voice()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            cut_ = true;
        }
        wake_.notify_all();
        worker_.join();
        if (notify_)
            CloseHandle(notify_);
    }

    // ISpNotifySource
    HRESULT STDMETHODCALLTYPE SetNotifyWin32Event() override
    {
        check("SetNotifyWin32Event");
        std::lock_guard lock(mutex_);
        if (!notify_)
            notify_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // auto-reset, as SAPI's
        return S_OK;
    }
    HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override
    {
        check("GetNotifyEventHandle");
        std::lock_guard lock(mutex_);
        if (!notify_)
            unexpected("GetNotifyEventHandle before SetNotifyWin32Event");
        return notify_;
    }

    // ISpEventSource
    HRESULT STDMETHODCALLTYPE SetInterest(ULONGLONG events, ULONGLONG queued) override
    {
        check("SetInterest");
        if (events != endInterest || queued != endInterest)
            unexpected("SetInterest " + hex(events) + " " + hex(queued));
        std::lock_guard lock(mutex_);
        ends_ = (queued & endInterest) == endInterest;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEvents(ULONG count, SPEVENT* events, ULONG* fetched) override
    {
        check("GetEvents");
        std::lock_guard lock(mutex_);
        ULONG taken = 0;
        for (; taken < count && !events_.empty(); ++taken) {
            events[taken] = events_.front();
            events_.pop_front();
        }
        if (fetched)
            *fetched = taken;
        return taken == count ? S_OK : S_FALSE;
    }

    // ISpVoice
    HRESULT STDMETHODCALLTYPE SetVoice(ISpObjectToken* token) override
    {
        check("SetVoice");
        wchar_t* id = nullptr;
        if (!token || FAILED(token->GetId(&id))) {
            unexpected("SetVoice without a token");
            return E_INVALIDARG;
        }
        // Wine gives the token's key name, Windows its whole registry path.
        std::wstring name = id;
        CoTaskMemFree(id);
        name.erase(0, name.find_last_of(L'\\') + 1);
        std::lock_guard lock(mutex_);
        voice_ = name.substr(name.find(L'_') + 1);  // TestVoice_it-IT: it-IT
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override
    {
        check("Speak");
        if (const char* frozen = std::getenv("ADDIZIONE_SPEECH_FROZEN"); frozen && *frozen)
            for (;;)
                Sleep(INFINITE);
        const DWORD usual = SPF_ASYNC | SPF_IS_NOT_XML;
        if (text ? flags != usual && flags != (usual | SPF_PURGEBEFORESPEAK)
                 : flags != (SPF_ASYNC | SPF_PURGEBEFORESPEAK))
            unexpected("Speak with flags " + hex(flags) + (text ? "" : " and no text"));
        std::unique_lock lock(mutex_);
        if (flags & SPF_PURGEBEFORESPEAK) {
            queue_.clear();
            cut_ = true;
            wake_.notify_all();
        }
        if (!text)
            return S_OK;
        if (voice_.empty())
            unexpected("Speak before SetVoice");
        if (!ends_)
            unexpected("Speak before SetInterest on the ends of streams");
        queue_.push_back({text, voice_, flags, ++streams_});
        if (stream)
            *stream = streams_;
        wake_.notify_all();
        return S_OK;
    }

#define ADDIZIONE_UNEXPECTED(type, name, parameters, result)                                                           \
    type STDMETHODCALLTYPE name parameters override                                                                    \
    {                                                                                                                  \
        unexpected(#name);                                                                                             \
        return result;                                                                                                 \
    }
    ADDIZIONE_UNEXPECTED(HRESULT, SetNotifySink, (ISpNotifySink*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetNotifyWindowMessage, (HWND, UINT, WPARAM, LPARAM), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetNotifyCallbackFunction, (SPNOTIFYCALLBACK*, WPARAM, LPARAM), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetNotifyCallbackInterface, (ISpNotifyCallback*, WPARAM, LPARAM), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, WaitForNotifyEvent, (DWORD), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetInfo, (SPEVENTSOURCEINFO*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetOutput, (IUnknown*, BOOL), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetOutputObjectToken, (ISpObjectToken**), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetOutputStream, (ISpStreamFormat**), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, Pause, (), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, Resume, (), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetVoice, (ISpObjectToken**), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SpeakStream, (IStream*, DWORD, ULONG*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetStatus, (SPVOICESTATUS*, LPWSTR*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, Skip, (LPCWSTR, LONG, ULONG*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetPriority, (SPVPRIORITY), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetPriority, (SPVPRIORITY*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetAlertBoundary, (SPEVENTENUM), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetAlertBoundary, (SPEVENTENUM*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetRate, (LONG), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetRate, (LONG*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetVolume, (USHORT), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetVolume, (USHORT*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, WaitUntilDone, (ULONG), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, SetSyncSpeakTimeout, (ULONG), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, GetSyncSpeakTimeout, (ULONG*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HANDLE, SpeakCompleteEvent, (), nullptr)
    ADDIZIONE_UNEXPECTED(HRESULT, IsUISupported, (LPCWSTR, void*, ULONG, BOOL*), E_NOTIMPL)
    ADDIZIONE_UNEXPECTED(HRESULT, DisplayUI, (HWND, LPCWSTR, LPCWSTR, void*, ULONG), E_NOTIMPL)
#undef ADDIZIONE_UNEXPECTED

private:
    // The program talks to its voice from one thread only, the one that made it.
    void check(const char* method)
    {
        if (GetCurrentThreadId() != owner_)
            unexpected(std::string(method) + " from another thread");
    }

    // Speaks the queued texts one after another, each cut short by a purge.
    void speak()
    {
        const char* pace = std::getenv("ADDIZIONE_SPEECH_PACE");
        const bool espeak = pace && std::string(pace) == "espeak-ng";
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            const Text text = queue_.front();
            queue_.pop_front();
            cut_ = false;
            const std::wstring language = text.voice.substr(0, text.voice.find(L'-'));
            append("ADDIZIONE_SPEECH_SAID", utf8(language) + "\t" + utf8(text.text) + "\t" + now() + "\t" +
                                                utf8(text.voice) + "\t" + hex(text.flags) + "\n");
            const auto time = std::chrono::milliseconds(espeak ? 70 * text.text.size() + 200 : 10);
            if (wake_.wait_for(lock, time, [this] { return cut_; }))
                continue;
            append("ADDIZIONE_SPEECH_ENDED", now() + "\n");
            if (ends_) {
                SPEVENT event{};
                event.eEventId = SPEI_END_INPUT_STREAM;
                event.elParamType = SPET_LPARAM_IS_UNDEFINED;
                event.ulStreamNum = text.stream;
                events_.push_back(event);
                if (notify_)
                    SetEvent(notify_);
            }
        }
    }

    const DWORD owner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Text> queue_;
    std::deque<SPEVENT> events_;
    std::wstring voice_;
    ULONG streams_ = 0;
    bool ends_ = false;
    bool cut_ = false;
    bool stopping_ = false;
    HANDLE notify_ = nullptr;
    std::thread worker_;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid != __uuidof(IUnknown) && iid != __uuidof(IClassFactory)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // static: never freed
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        Voice* voice = new Voice;
        const HRESULT result = voice->QueryInterface(iid, object);
        voice->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" __attribute__((dllexport)) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid,
                                                                               void** object)
{
    *object = nullptr;
    if (clsid != spVoiceClass)
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, object);
}

// The worker threads run this library's code: it stays loaded.
extern "C" __attribute__((dllexport)) HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_FALSE; }
