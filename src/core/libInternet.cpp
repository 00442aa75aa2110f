#include "core/libInternet.h"

#include "core/libfiles.h"
#include "core/libhtml.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtracedsimple.h"
#include "platform/base/FormatSettings.h"
#include "doda/common/DODaCEP.h"
#include "platform/net/PingSend.h"
#include "platform/base/traced.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QSaveFile>
#include <curl/curl.h>
#include <mutex>
#include <optional>
#include <source_location>

namespace ordavo {

namespace {

const QString kSettings = QStringLiteral("internet.ini");
const QString kSection = QStringLiteral("internet");
const char* const kUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

struct State {
    TInternetScreens screens;
    int timeout = 30000;
    std::function<QDateTime()> clock;
    std::function<int(const QString&, int)> ping;
    QStringList cepUrls;
    std::optional<QDateTime> lastCheck;
    bool online = false;
};

State& S()
{
    static State s;
    return s;
}

QDateTime Now()
{
    return S().clock ? S().clock() : QDateTime::currentDateTime();
}

// The traced shape whose errors are reported as simple errors of this unit.
template <class R, class F>
R Guarded(R fallback, F&& body, std::source_location loc = std::source_location::current())
{
    return TracedSimple(QStringLiteral("libinternet"), std::move(fallback), std::forward<F>(body), loc);
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// One GET that follows redirections. `sink` receives the body of a 200 answer; any other status
// stops the transfer before a byte is stored. Raises on every failure.
class HttpGet {
public:
    std::function<bool(const char* data, size_t size)> sink;
    QByteArray userAgent;

    void Run(const QString& url)
    {
        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl) throw platform::Exception(QStringLiteral("Não foi possível iniciar o cliente HTTP"));
        c = curl.get();
        const QByteArray u = url.toUtf8();
        char errbuf[CURL_ERROR_SIZE] = {};
        std::unique_ptr<curl_slist, SlistDeleter> headers;
        curl_easy_setopt(c, CURLOPT_URL, u.constData());
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 20L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(InternetTimeout()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpGet::OnData);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HttpGet::OnProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        if (!userAgent.isEmpty()) curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.constData());
        idle.start();
        const CURLcode rc = curl_easy_perform(c);
        if (status != 0 && status != 200)
            throw platform::Exception(QStringLiteral("O servidor respondeu com o status HTTP %1").arg(status));
        if (stalled)
            throw platform::Exception(QStringLiteral("Tempo esgotado: nenhum dado recebido em %1 ms").arg(InternetTimeout()));
        if (rc != CURLE_OK) {
            QString why = QString::fromUtf8(errbuf).trimmed();
            if (why.isEmpty()) why = QString::fromUtf8(curl_easy_strerror(rc));
            throw platform::Exception(why);
        }
        if (sinkFailed) throw platform::Exception(QStringLiteral("Falha ao gravar os dados recebidos"));
        long code = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        if (code != 200) throw platform::Exception(QStringLiteral("O servidor respondeu com o status HTTP %1").arg(code));
    }

private:
    static size_t OnData(char* data, size_t size, size_t count, void* arg)
    {
        auto* self = static_cast<HttpGet*>(arg);
        long code = 0;
        curl_easy_getinfo(self->c, CURLINFO_RESPONSE_CODE, &code);
        if (code != 200) {
            self->status = code;
            return 0;
        }
        self->idle.restart();
        const size_t n = size * count;
        if (n && self->sink && !self->sink(data, n)) {
            self->sinkFailed = true;
            return 0;
        }
        return n;
    }
    static int OnProgress(void* arg, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<HttpGet*>(arg);
        if (dlnow != self->received) {
            self->received = dlnow;
            self->idle.restart();
        } else if (self->idle.elapsed() > InternetTimeout()) {
            self->stalled = true;
            return 1;
        }
        return 0;
    }

    CURL* c = nullptr;
    QElapsedTimer idle;
    curl_off_t received = 0;
    long status = 0;
    bool stalled = false;
    bool sinkFailed = false;
};

QString Setting(const QString& key, const QString& def)
{
    const QString v = IniLoadString(kSettings, kSection, key, def).trimmed();
    return v.isEmpty() ? def : v;
}

QString MapsBase()
{
    return QStringLiteral("https://") + Setting(QStringLiteral("mapas"), QStringLiteral("www.google.com"));
}

void OpenInBrowser(const QUrl& url)
{
    if (S().screens.OpenUrl) S().screens.OpenUrl(url);
    else if (!QDesktopServices::openUrl(url))
        throw platform::Exception(QStringLiteral("Não foi possível abrir o endereço %1").arg(url.toString()));
}

// The number as the regional format writes it, with a decimal point and no thousands separator.
QString UrlNumber(double value)
{
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    QString text = platform::FloatToStr(value, fs);
    if (!fs.ThousandSeparator.isNull() && fs.ThousandSeparator != fs.DecimalSeparator) text.remove(fs.ThousandSeparator);
    text.replace(fs.DecimalSeparator, u'.');
    return text;
}

} // namespace

void SetInternetScreens(TInternetScreens screens)
{
    S().screens = std::move(screens);
}

int InternetTimeout()
{
    return S().timeout;
}

void SetInternetTimeout(int ms)
{
    S().timeout = ms > 0 ? ms : 30000;
}

// TDownloadStream ------------------------------------------------------------------------------

qint64 TDownloadStream::Read(char* data, qint64 count)
{
    return FStream->read(data, count);
}

qint64 TDownloadStream::Write(const char* data, qint64 count)
{
    const qint64 n = FStream->write(data, count);
    if (OnWriteStream) OnWriteStream(*this, Position());
    return n;
}

bool TDownloadStream::Seek(std::int64_t position)
{
    return FStream->seek(position);
}

std::int64_t TDownloadStream::Position() const
{
    return FStream->pos();
}

// TDownloader ----------------------------------------------------------------------------------

TDownloader::~TDownloader()
{
    if (FProgress && S().screens.ProgressFinish) S().screens.ProgressFinish();
}

bool TDownloader::DownloadFile(const QString& url, const QString& fileName)
{
    const TInternetScreens& screens = S().screens;
    FBytes = 0;
    if (FShowProgress && screens.ProgressStart) {
        screens.ProgressStart(QStringLiteral("Iniciando download"), false, 0);
        FProgress = true;
    }
    struct Closer {
        TDownloader* d;
        ~Closer()
        {
            if (d->FProgress && S().screens.ProgressFinish) S().screens.ProgressFinish();
            d->FProgress = false;
        }
    } closer{this};

    auto file = std::make_unique<QSaveFile>(fileName);
    QSaveFile* target = file.get();
    if (!target->open(QIODevice::WriteOnly))
        throw platform::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(fileName, target->errorString()));
    TDownloadStream stream(std::move(file));
    stream.OnWriteStream = [this](TDownloadStream& sender, std::int64_t position) { DoOnWriteStream(sender, position); };

    HttpGet get;
    get.sink = [&](const char* data, size_t size) { return stream.Write(data, qint64(size)) == qint64(size); };
    get.Run(url);
    if (!target->commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, target->errorString()));
    return true;
}

void TDownloader::DoOnWriteStream(TDownloadStream&, std::int64_t position)
{
    FBytes = position;
    if (FShowProgress && FProgress && S().screens.ProgressStatus)
        S().screens.ProgressStatus(QStringLiteral("Baixado: ") + FileSizeText(double(FBytes)), 0);
}

// Routines -------------------------------------------------------------------------------------

bool InternetDownload(const QString& url, const QString& fileName, bool showProgress)
{
    return Guarded(false, [&] {
        TDownloader downloader;
        downloader.FShowProgress = showProgress;
        return downloader.DownloadFile(url, fileName);
    });
}

bool InternetTextFromUrl(const QString& url, QString& text, bool askWhenOffline)
{
    text.clear();
    return Guarded(false, [&] {
        const QString encoded = HtmlUrlEncode(url);
        if (askWhenOffline && !InternetOnLine()) {
            const auto& ask = S().screens.QuestionWarn;
            if (ask && !ask(QStringLiteral("O sistema não detectou conexão com a internet, deseja continuar o processo mesmo assim?")))
                return false;
        }
        QByteArray body;
        HttpGet get;
        get.userAgent = kUserAgent;
        get.sink = [&](const char* data, size_t size) {
            body.append(data, qsizetype(size));
            return true;
        };
        get.Run(encoded);
        text = QString::fromUtf8(body);
        return !text.isEmpty();
    });
}

QString InternetGoogleMapsRota(const QString& origin, const QString& destination)
{
    return platform::traced(QString(), [&] {
        QString o = origin.trimmed();
        QString d = destination.trimmed();
        for (QString* s : {&o, &d}) {
            s->replace(u'/', u'+');
            s->replace(u' ', u'+');
        }
        QString url = MapsBase() + (d.isEmpty() ? QStringLiteral("/maps/place/[ORIGEM]") : QStringLiteral("/maps/dir/[ORIGEM]/[DESTINO]"));
        url.replace(QLatin1String("[ORIGEM]"), o);
        url.replace(QLatin1String("[DESTINO]"), d);
        return url;
    });
}

void InternetGoogleMapsRotaNav(const QString& origin, const QString& destination)
{
    Guarded(false, [&] {
        OpenInBrowser(QUrl(InternetGoogleMapsRota(origin, destination)));
        return true;
    });
}

void InternetGoogleMapsLatitude(double latitude, double longitude)
{
    Guarded(false, [&] {
        OpenInBrowser(QUrl(MapsBase() + QStringLiteral("/maps/@") + UrlNumber(latitude) + u',' + UrlNumber(longitude) +
                           QStringLiteral(",20z")));
        return true;
    });
}

TEnderecoCep InternetFindCep(const QString& cep)
{
    return Guarded(TEnderecoCep(), [&] {
        TEnderecoCep result;
        const doda::TDODaCEPWebService services[] = {
            doda::TDODaCEPWebService::wsRepublicaVirtual, doda::TDODaCEPWebService::wsViaCep,
            doda::TDODaCEPWebService::wsCorreiosSIGEP, doda::TDODaCEPWebService::wsCepAwesomeAPI};
        doda::TDODaCEP lookup;
        for (int i = 0; i < 4; ++i) {
            lookup.WebService = services[i];
            lookup.URL = i < S().cepUrls.size() ? S().cepUrls[i] : QString();
            try {
                if (lookup.BuscarPorCEP(cep) < 1) continue;
            } catch (const platform::Exception&) {
                continue;  // the next service is asked
            }
            const doda::TDODaEndereco& e = lookup.Enderecos.first();
            result.Bairro = e.Bairro;
            result.CEP = e.CEP;
            result.Complemento = e.Complemento;
            result.Logradouro = e.Logradouro;
            result.Cidade = e.Municipio;
            result.TipoLogradouro = e.Tipo_Logradouro;
            result.UF = e.UF;
            break;
        }
        if (result.Cidade.isEmpty()) {
            const QString message =
                QStringLiteral("O CEP ") + cep + QStringLiteral(" não foi encontrado em nenhum dos serviços consultados!");
            if (S().screens.Warning) S().screens.Warning(message);
            else TraceMessage(QStringLiteral("libinternet"), QString(), QStringLiteral("InternetFindCep"), message);
        }
        return result;
    });
}

int InternetPing(const QString& host, int timeoutMs)
{
    return Guarded(-1, [&] {
        if (S().ping) return S().ping(host, timeoutMs);
        platform::TPingSend ping;
        ping.Timeout = timeoutMs;
        return ping.Ping(host) ? ping.PingTime : -1;
    });
}

bool InternetOnLine()
{
    return Guarded(false, [&] {
        State& s = S();
        const QDateTime now = Now();
        if (!s.lastCheck || s.lastCheck->msecsTo(now) > 10000) {
            s.online = InternetPing(Setting(QStringLiteral("ping"), QStringLiteral("8.8.8.8")), 2000) >= 0;
            s.lastCheck = now;
        }
        return s.online;
    });
}

namespace detail {

void InternetSetClock(std::function<QDateTime()> clock)
{
    S().clock = std::move(clock);
}

void InternetSetPing(std::function<int(const QString& host, int timeoutMs)> ping)
{
    S().ping = std::move(ping);
}

void InternetSetCepUrls(const QStringList& urls)
{
    S().cepUrls = urls;
}

void InternetOnLineReset()
{
    S().lastCheck.reset();
    S().online = false;
}

} // namespace detail

} // namespace ordavo
