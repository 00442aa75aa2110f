#include "platform/data/firebird/FbError.h"

#include <ibase.h>

namespace platform::data {

bool FbIsConnectionLostCode(long gdsCode)
{
    switch (gdsCode) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_conn_lost:
    case isc_att_shutdown:
    case isc_shutdown:
        return true;
    default:
        return false;
    }
}

bool EFbError::ConnectionLost() const { return FbIsConnectionLostCode(FGdsCode); }

} // namespace platform::data
