#include "platform/net/PingSend.h"

#include <curl/curl.h>
#include <memory>

namespace platform {

namespace {
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
} // namespace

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
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        ReplyError = QStringLiteral("Não foi possível iniciar o cliente de rede");
        return false;
    }
    // The scheme only tells libcurl to open a plain TCP connection; CONNECT_ONLY stops there.
    const QByteArray url = (QStringLiteral("http://") + target + u'/').toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, long(Timeout > 0 ? Timeout : 1));
    const CURLcode rc = curl_easy_perform(curl.get());
    if (rc != CURLE_OK) {
        ReplyError = QString::fromUtf8(errbuf).trimmed();
        if (ReplyError.isEmpty()) ReplyError = QString::fromUtf8(curl_easy_strerror(rc));
        return false;
    }
    curl_off_t connect = 0, lookup = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_CONNECT_TIME_T, &connect);
    curl_easy_getinfo(curl.get(), CURLINFO_NAMELOOKUP_TIME_T, &lookup);
    PingTime = int((connect - lookup) / 1000);
    if (PingTime < 0) PingTime = 0;
    return true;
}

} // namespace platform
