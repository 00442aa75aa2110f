#pragma once
// The program's direct uses of the internet: downloading a file with a progress window, fetching a
// text from a URL, opening a route or a position of the maps service in the browser, looking an
// address up by its postal code (CEP), probing a host and telling whether the machine is online.
//
// Settings ("internet.ini", section "internet"): "mapas", the host of the maps service (default
// "www.google.com"); "ping", the public host probed by InternetOnLine (default "8.8.8.8", port 443).
//
// Every routine reports its errors to the trace facility (unit "libinternet") and returns false, an
// empty text or a negative time. The calls block while the network is used; user-interface thread.
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

namespace ordavo {

// What this unit shows, installed by the screen kit. Without them nothing is shown: a download runs
// without a window, the offline question answers "continue", a warning goes to the trace, and a URL
// opens through the desktop's default browser.
struct TInternetScreens {
    std::function<void(const QString& message, bool showBar, int maxPosition)> ProgressStart;
    std::function<void(const QString& message, int position)> ProgressStatus;
    std::function<void()> ProgressFinish;
    std::function<bool(const QString& message)> QuestionWarn;  // true: yes
    std::function<void(const QString& message)> Warning;
    std::function<void(const QUrl& url)> OpenUrl;
};
void SetInternetScreens(TInternetScreens screens);

// Milliseconds allowed for connecting, and for a transfer to go without receiving anything, before
// a download or a fetch gives up (default 30000).
int InternetTimeout();
void SetInternetTimeout(int ms);

// A stream over another one, which it owns: reads, writes and seeks are passed on; after every
// write the write handler receives the current position.
class TDownloadStream {
public:
    using TWriteEvent = std::function<void(TDownloadStream& sender, std::int64_t position)>;

    explicit TDownloadStream(std::unique_ptr<QIODevice> stream) : FStream(std::move(stream)) {}
    qint64 Read(char* data, qint64 count);
    qint64 Write(const char* data, qint64 count);
    bool Seek(std::int64_t position);
    std::int64_t Position() const;
    QIODevice& Stream() { return *FStream; }
    TWriteEvent OnWriteStream;

private:
    std::unique_ptr<QIODevice> FStream;
};

class TDownloader {
public:
    TDownloader() = default;
    ~TDownloader();
    TDownloader(const TDownloader&) = delete;
    TDownloader& operator=(const TDownloader&) = delete;

    // Downloads the URL into the file; true when it was answered with status 200 and stored whole.
    // The transfer goes to a temporary file beside the target, which replaces the target only on
    // success: a failed download leaves any older target file as it was. Errors raise.
    bool DownloadFile(const QString& url, const QString& fileName);
    void DoOnWriteStream(TDownloadStream& sender, std::int64_t position);

    bool FProgress = false;        // the progress window is open
    std::int64_t FBytes = 0;       // bytes received so far
    bool FShowProgress = false;
};

// Downloads the URL into the file, showing "Iniciando download" and then "Baixado: " and the size
// received when asked to; true when the transfer ended without error.
bool InternetDownload(const QString& url, const QString& fileName, bool showProgress);
// Fetches the URL's body as text (the URL is encoded first with HtmlUrlEncode); true when the text
// is not empty. With askWhenOffline and the machine offline, the user may stop it (empty text).
bool InternetTextFromUrl(const QString& url, QString& text, bool askWhenOffline);

// The maps address of a route (or of a place, when the destination is blank).
QString InternetGoogleMapsRota(const QString& origin, const QString& destination);
void InternetGoogleMapsRotaNav(const QString& origin, const QString& destination);
// Opens the maps service at the position.
void InternetGoogleMapsLatitude(double latitude, double longitude);

struct TEnderecoCep {
    QString Bairro;
    QString CEP;
    QString Complemento;
    QString Logradouro;
    QString Cidade;
    QString TipoLogradouro;
    QString UF;
};
// Asks the postal-code services in turn; the first one that knows the code fills the record. A code
// no service knows leaves it empty and warns "O CEP ... não foi encontrado em nenhum dos serviços
// consultados!".
TEnderecoCep InternetFindCep(const QString& cep);

// Round-trip time in ms of one probe of the host (see platform/net/PingSend.h), negative when there
// is no answer within the time-out.
int InternetPing(const QString& host, int timeoutMs);
// Whether the machine reaches the public host, probed with a 2000 ms time-out at most every 10
// seconds; in between the last answer is repeated.
bool InternetOnLine();

namespace detail {
// Test seams: the clock of the online cache, the probe it uses, the base addresses of the postal-code
// services (empty: their public addresses), and emptying the cache.
void InternetSetClock(std::function<QDateTime()> clock);
void InternetSetPing(std::function<int(const QString& host, int timeoutMs)> ping);
void InternetSetCepUrls(const QStringList& urls);
void InternetOnLineReset();
} // namespace detail

} // namespace ordavo
