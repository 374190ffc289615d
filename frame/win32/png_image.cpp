// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/png_image.h"

#include <objbase.h>
#include <wincodec.h>

#include <stdexcept>
#include <vector>

namespace calc {
namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
class Com {
public:
    Com() = default;
    ~Com() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    // For a COM call that hands out an interface. Use it once only: a pointer already held would
    // be overwritten without its Release.
    T** Out() { return &pointer_; }
    T* operator->() const { return pointer_; }
    T* Get() const { return pointer_; }

private:
    T* pointer_ = nullptr;
};

// Throwing lets the Com destructors release what was created before the failed step.
void Check(HRESULT result, const char* step) {
    if (FAILED(result)) {
        throw std::runtime_error(std::string("cannot encode the PNG image (") + step + ")");
    }
}

}  // namespace

std::string EncodePng(const CalculatorWindow::Image& image) {
    // Also succeeds when COM already runs on this thread in the same mode, and then still needs
    // its CoUninitialize. If it runs in another mode the call fails, and there is nothing to undo.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    struct Uninitialize {
        bool owned;
        ~Uninitialize() {
            if (owned) {
                CoUninitialize();
            }
        }
    } uninitialize{SUCCEEDED(started)};

    std::string bytes;
    {
        // The inner scope releases these interfaces before uninitialize shuts COM down.
        Com<IWICImagingFactory> factory;
        Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(factory.Out())),
              "factory");
        Com<IStream> stream;
        // TRUE makes the stream free its memory on its last release.
        Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()), "stream");
        Com<IWICBitmapEncoder> encoder;
        Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()), "encoder");
        Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "initialize");
        Com<IWICBitmapFrameEncode> frame;
        Check(encoder->CreateNewFrame(frame.Out(), nullptr), "frame");
        Check(frame->Initialize(nullptr), "frame initialize");
        Check(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height)), "size");
        // GDI leaves the fourth byte of its pixels at zero: the window is opaque.
        std::vector<BYTE> pixels(image.pixels.begin(), image.pixels.end());
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
            pixels[alpha] = 0xFF;
        }
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        // SetPixelFormat may replace format with the nearest one the encoder takes; pixels in this
        // layout would then be misread, hence the comparison.
        Check(frame->SetPixelFormat(&format), "pixel format");
        if (!IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) {
            Check(E_FAIL, "pixel format");
        }
        // Rows without padding: 800 bytes for a width of 200.
        const UINT stride = static_cast<UINT>(image.width) * 4;
        Check(frame->WritePixels(static_cast<UINT>(image.height), stride, static_cast<UINT>(pixels.size()), pixels.data()),
              "pixels");
        // The frame has to be committed before its encoder.
        Check(frame->Commit(), "frame commit");
        Check(encoder->Commit(), "commit");

        HGLOBAL memory = nullptr;
        Check(GetHGlobalFromStream(stream.Get(), &memory), "memory");
        // The memory block can be larger than the PNG, so the length comes from the stream.
        STATSTG status = {};
        Check(stream->Stat(&status, STATFLAG_NONAME), "size of the stream");
        const void* data = GlobalLock(memory);
        bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(status.cbSize.QuadPart));
        GlobalUnlock(memory);
    }
    return bytes;
}

}  // namespace calc
