#include "core/libInternet.h"
#include "platform/net/NetLimites.h"

#include "core/libfiles.h"
#include "core/libhtml.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtracedsimple.h"
#include "platform/base/FormatSettings.h"
#include "doda/common/DODaCEP.h"
#include "platform/net/NetClient.h"
#include "platform/net/PingSend.h"
#include "platform/base/traced.h"

#include <QDesktopServices>
#include <QSaveFile>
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

// One GET that follows redirections (http and https only), with the system's trusted authorities
// and the environment's proxy. `sink` receives the body of a 200 answer; any other status stops the
// transfer before a byte is stored. Raises on every failure.
class HttpGet {
public:
    std::function<bool(const char* data, size_t size)> sink;
    QByteArray userAgent;
    // Bounds of the whole exchange; 0: the network client's defaults.
    qint64 maxBytes = 0;
    int totalMs = 0;

    void Run(const QString& url)
    {
        platform::TNetRequest request;
        request.URL = url;
        request.SeguirRedirecionamentos = true;
        request.MaxRedirecionamentos = 20;
        request.TimeOutConexao = InternetTimeout();
        request.TimeOutOcioso = InternetTimeout();
        request.UserAgent = userAgent;
        request.MaxResposta = maxBytes;
        request.TimeOutTotal = totalMs;
        long status = 0;
        bool sinkFailed = false;
        request.AoReceber = [&](long code, const char* data, size_t size) {
            if (code != 200) {
                status = code;
                return false;
            }
            if (size && sink && !sink(data, size)) {
                sinkFailed = true;
                return false;
            }
            return true;
        };
        platform::TNetClient client;
        const platform::TNetResult result = client.Executar(request);
        if (status != 0 && status != 200)
            throw platform::Exception(QStringLiteral("O servidor respondeu com o status HTTP %1").arg(status));
        if (result.Ocioso)
            throw platform::Exception(QStringLiteral("Tempo esgotado: nenhum dado recebido em %1 ms").arg(InternetTimeout()));
        if (result.Excedeu)
            throw platform::Exception(QStringLiteral("A resposta passou do limite de %1 bytes")
                                          .arg(maxBytes > 0 ? maxBytes : platform::cNetRespostaMaxPadrao));
        if (sinkFailed) throw platform::Exception(QStringLiteral("Falha ao gravar os dados recebidos"));
        if (!result.Ok()) throw platform::Exception(result.Erro);
        if (result.Status != 200)
            throw platform::Exception(QStringLiteral("O servidor respondeu com o status HTTP %1").arg(result.Status));
    }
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
    // A file (an installer, a program) may be large and slow: bounded all the same.
    get.maxBytes = qint64(2) * 1024 * 1024 * 1024;
    get.totalMs = 60 * 60 * 1000;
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
        // A text answer (a version, a short report) is small: a longer one is refused, not held.
        constexpr qsizetype kMaxText = 16 * 1024 * 1024;
        QByteArray body;
        bool tooLong = false;
        HttpGet get;
        get.userAgent = kUserAgent;
        get.sink = [&](const char* data, size_t size) {
            if (body.size() + qsizetype(size) > kMaxText) {
                tooLong = true;
                return false;
            }
            body.append(data, qsizetype(size));
            return true;
        };
        try {
            get.Run(encoded);
        } catch (const platform::Exception&) {
            if (tooLong) throw platform::Exception(QStringLiteral("Resposta maior que o limite de 16 MB: ") + url);
            throw;
        }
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
