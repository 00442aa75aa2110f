#include "platform/os/Printers.h"

#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace platform {

namespace {

// The few CUPS client entry points used here, resolved at run time so that the program also runs
// where the CUPS library is not installed.
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDest {
    char* name;
    char* instance;
    int isDefault;
    int numOptions;
    CupsOption* options;
};
using GetDestsFn = int (*)(CupsDest**);
using FreeDestsFn = void (*)(int, CupsDest*);
using GetOptionFn = const char* (*)(const char*, int, CupsOption*);

struct Cups {
    GetDestsFn getDests = nullptr;
    FreeDestsFn freeDests = nullptr;
    GetOptionFn getOption = nullptr;
    Cups()
    {
        void* lib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        getDests = reinterpret_cast<GetDestsFn>(::dlsym(lib, "cupsGetDests"));
        freeDests = reinterpret_cast<FreeDestsFn>(::dlsym(lib, "cupsFreeDests"));
        getOption = reinterpret_cast<GetOptionFn>(::dlsym(lib, "cupsGetOption"));
        if (!getDests || !freeDests || !getOption) getDests = nullptr;
    }
};

QList<PrinterEntry> CupsPrinters()
{
    static const Cups cups;
    QList<PrinterEntry> list;
    if (!cups.getDests) return list;
    CupsDest* dests = nullptr;
    const int count = cups.getDests(&dests);
    for (int i = 0; i < count; ++i) {
        const CupsDest& dest = dests[i];
        if (!dest.name) continue;
        PrinterEntry entry;
        entry.name = QString::fromUtf8(dest.name);
        if (dest.instance && *dest.instance) entry.name += u'/' + QString::fromUtf8(dest.instance);
        if (const char* uri = cups.getOption("device-uri", dest.numOptions, dest.options))
            entry.port = QString::fromUtf8(uri);
        const char* shared = cups.getOption("printer-is-shared", dest.numOptions, dest.options);
        entry.shared = shared && QByteArray(shared) == "true";
        if (entry.shared) entry.shareName = QString::fromUtf8(dest.name);
        list.append(entry);
    }
    if (dests) cups.freeDests(count, dests);
    return list;
}

QMutex g_lock;
PrinterListSource g_source;

} // namespace

QList<PrinterEntry> PrinterList()
{
    PrinterListSource source;
    {
        QMutexLocker lock(&g_lock);
        source = g_source;
    }
    return source ? source() : CupsPrinters();
}

void SetPrinterListSource(PrinterListSource source)
{
    QMutexLocker lock(&g_lock);
    g_source = std::move(source);
}

} // namespace platform
