// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every COM object of the doubles does alike: it counts its references,
// from one as it is made, deletes itself at none, and answers for IUnknown,
// its interface and the interfaces that interface derives from (Bases).

#include <windows.h>

#include <unknwn.h>

template <class Interface, class... Bases>
class ComObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid != __uuidof(IUnknown) && iid != __uuidof(Interface) && ((iid != __uuidof(Bases)) && ...)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    LONG references_ = 1;
};
