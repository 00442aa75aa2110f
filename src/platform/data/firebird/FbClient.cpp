#include "platform/data/firebird/FbClient.h"

#include <atomic>
#include <vector>

namespace platform::data {

namespace fbclient {

namespace {
std::atomic<bool> GStarted{false};
}

Firebird::IMaster* Master()
{
    static Firebird::IMaster* master = [] {
        GStarted = true;
        return Firebird::fb_get_master_interface();
    }();
    return master;
}

Firebird::IUtil* Util()
{
    static Firebird::IUtil* util = Master()->getUtilInterface();
    return util;
}

bool Started() { return GStarted; }

QString StatusText(const Firebird::IStatus* status)
{
    std::vector<char> buffer(4096);
    const unsigned length = Util()->formatStatus(buffer.data(), unsigned(buffer.size()),
                                                 const_cast<Firebird::IStatus*>(status));
    return QString::fromUtf8(buffer.data(), qsizetype(std::min<size_t>(length, buffer.size() - 1))).trimmed();
}

TFbStatus::TFbStatus() : FStatus(Master()->getStatus()), FWrapper(FStatus) {}

TFbStatus::~TFbStatus() { FStatus->dispose(); }

EFbError TFbStatus::TakeError()
{
    const ISC_STATUS* vector = FWrapper.getErrors();
    const long code = (vector && vector[0] == isc_arg_gds) ? long(vector[1]) : 0;
    const int sqlCode = vector ? int(isc_sqlcode(vector)) : 0;
    EFbError error(StatusText(&FWrapper), code, sqlCode);
    FWrapper.init();
    return error;
}

} // namespace fbclient
} // namespace platform::data
