#include "platform/net/PingSend.h"

#include "platform/net/NetClient.h"

namespace platform {

bool TPingSend::Ping(const QString& host)
{
    PingTime = -1;
    ReplyError.clear();
    QString target = host.trimmed();
    if (target.isEmpty()) {
        ReplyError = QStringLiteral("Host não informado");
        return false;
    }
    const bool hasPort = target.startsWith(u'[') ? target.contains(QLatin1String("]:"))
                                                 : target.count(u':') == 1;
    if (!hasPort) {
        if (target.count(u':') > 1) target = u'[' + target + u']';  // bare IPv6 address
        target += QLatin1String(":443");
    }
    // The scheme only tells the client to open a plain TCP connection; connect-only stops there.
    TNetRequest request;
    request.URL = QStringLiteral("http://") + target + u'/';
    request.Protocolo = TNetProtocolo::npConectar;
    request.ProxyModo = TNetProxyModo::pmNenhum;
    request.TimeOutConexao = Timeout > 0 ? Timeout : 1;
    TNetClient client;
    const TNetResult result = client.Executar(request);
    if (!result.Ok()) {
        ReplyError = result.Erro;
        return false;
    }
    PingTime = int((result.TempoConexao - result.TempoResolucao) * 1000);
    if (PingTime < 0) PingTime = 0;
    return true;
}

} // namespace platform
