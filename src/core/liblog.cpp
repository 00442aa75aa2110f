#include "core/liblog.h"

#include "core/libfiles.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace ordavo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Length in characters (code points), as the caps count them.
qsizetype CharCount(const QString& s)
{
    qsizetype n = s.size();
    for (const QChar c : s)
        if (c.isLowSurrogate()) --n;
    return n;
}

// A line list whose text is its lines each followed by CR LF, with the cap rule: delete first
// lines until the text is no longer than the cap.
class LineList {
public:
    void setText(const QString& text)
    {
        lines_.clear();
        chars_ = 0;
        if (text.isEmpty()) return;
        QString t = text;
        t.replace(CRLF, QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        QStringList parts = t.split(u'\n');
        if (t.endsWith(u'\n')) parts.removeLast();
        for (QString& p : parts) add(std::move(p));
    }
    void add(QString line)
    {
        chars_ += CharCount(line) + 2;
        lines_.push_back(std::move(line));
    }
    void cap(qsizetype limit)
    {
        while (chars_ > limit && !lines_.empty()) {
            chars_ -= CharCount(lines_.front()) + 2;
            lines_.pop_front();
        }
    }
    QString text() const
    {
        QString out;
        out.reserve(chars_ + 16);
        for (const QString& l : lines_) {
            out += l;
            out += CRLF;
        }
        return out;
    }
    bool empty() const { return lines_.empty(); }
    void clear()
    {
        lines_.clear();
        chars_ = 0;
    }
    void popBack()
    {
        if (lines_.empty()) return;
        chars_ -= CharCount(lines_.back()) + 2;
        lines_.pop_back();
    }
    const std::deque<QString>& lines() const { return lines_; }

private:
    std::deque<QString> lines_;
    qsizetype chars_ = 0;
};

// Pascal Trim: blanks and control characters at both ends.
QString PascalTrim(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32) ++b;
    while (e > b && s.at(e - 1).unicode() <= 32) --e;
    return s.mid(b, e - b);
}

struct State {
    std::recursive_mutex lock;
    std::atomic<bool> blocked{true};
    std::atomic<bool> silent{false};
    std::atomic<bool> raise{false};
    QString startup;   // StartupText
    bool startupUnread = false; // the old start-up log could not be read: it is not overwritten
    bool startupOpen = false;   // between the first and the last step of a start-up
    TraceMemoSink memo;
    TraceErrorDialog dialog;
};

State& S()
{
    static State s;
    return s;
}

// The trace text and the call stack belong to the thread that traces: routines of a server thread
// and of the user-interface thread run interleaved, and each error dump must show its own thread's
// way to the error only.
struct ThreadTrace {
    LineList buffer; // TraceBuffer
    LineList stack;  // TraceStack
};

ThreadTrace& T()
{
    thread_local ThreadTrace t;
    return t;
}

// The facility never lets a failure of its own files reach the routine that reports: the reason
// goes to stderr and the caller goes on.
void ReportOwnFailure(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// Re-entrancy guard of the entry writer: an entry made while another one is being processed on
// the same thread (for example by the dialog that shows an error) is dropped.
thread_local bool t_busy = false;

struct BusyGuard {
    bool entered = false;
    BusyGuard()
    {
        if (!t_busy) {
            t_busy = true;
            entered = true;
        }
    }
    ~BusyGuard()
    {
        if (entered) t_busy = false;
    }
};

QString Stamp(const QDateTime& now, const QString& between)
{
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    return platform::FormatDateTime(fs.ShortDateFormat, now) + between +
           platform::FormatDateTime(fs.LongTimeFormat, now);
}

QString Quoted(const QString& s) { return u'"' + s + u'"'; }

QString ReadTextFile(const QString& path)
{
    QFile f(path);
    if (!f.exists()) return QString();
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, f.errorString()));
    return platform::DecodeText(f.readAll());
}

void WriteTextFile(const QString& path, const QString& text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, f.errorString()));
}

QString CallStackText(const ThreadTrace& t)
{
    QStringList parts;
    for (const QString& l : t.stack.lines()) parts << l;
    return parts.join(QStringLiteral(" -> "));
}

const char* Label(int kind)
{
    switch (kind) {
    case 0: return " - INICIADO";
    case 1: return " - FINALIZA";
    case 3: return " - MENSAGEM";
    default: return " - ERRO";
    }
}

QString TraceLine(int kind, const QString& unit, const QString& line, const QString& routine, const QString& message)
{
    QString out = platform::FormatDateTime(QStringLiteral("dd/mm/yyyy - hh:nn:ss"), QDateTime::currentDateTime()) +
                  QLatin1String(Label(kind));
    const QString unitName = TraceUnitName(unit);
    if (!unitName.isEmpty()) out += QStringLiteral(", UNIDADE: ") + Quoted(unitName);
    if (!line.isEmpty()) out += QStringLiteral(", LINHA: ") + Quoted(line);
    if (!routine.isEmpty()) out += QStringLiteral(", ROTINA: ") + Quoted(routine);
    if (!message.isEmpty()) out += QStringLiteral(", MENSAGEM: ") + Quoted(message);
    return out;
}

void Append(ThreadTrace& t, const QString& traceLine)
{
    t.buffer.add(QString());
    t.buffer.add(traceLine);
    t.buffer.add(CallStackText(t));
    t.buffer.cap(TraceShortCap);
}

// Error texts never show the maker's web address.
QString Scrub(QString text)
{
    const QString host = QStringLiteral(ORDAVO_MAKER_HOST);
    if (host.isEmpty()) return text;
    const QStringList spellings{QStringLiteral("https://www.") + host, QStringLiteral("https://") + host,
                                QStringLiteral("www.") + host, host};
    for (const QChar q : {QChar(u'"'), QChar(u'\'')})
        for (const QString& sp : spellings)
            text.replace(QStringLiteral("for ") + q + sp + q, QString(), Qt::CaseInsensitive);
    text.replace(host, QStringLiteral("*******"), Qt::CaseInsensitive);
    return text;
}

QString MessageText(const QString& message)
{
    if (message.isEmpty()) return QString();
    QString m = message;
    m.replace(CRLF, QStringLiteral("\n"));
    m.replace(u'\r', u'\n');
    QStringList lines = m.split(u'\n');
    if (lines.size() > 6) {
        lines = lines.mid(0, 6);
        lines << QStringLiteral(" ...");
    }
    QString text = lines.join(CRLF);
    if (CharCount(text) > 1000) {
        // cut at 1000 characters, never inside a surrogate pair
        qsizetype units = 0, chars = 0;
        while (chars < 1000 && units < text.size()) {
            units += text.at(units).isHighSurrogate() ? 2 : 1;
            ++chars;
        }
        text = text.left(units) + QStringLiteral(" ...");
    }
    return Scrub(PascalTrim(QStringLiteral("MENSAGEM: ") + Quoted(text)));
}

QString DetailsText(const QString& unit, const QString& line, const QString& routine)
{
    QStringList parts;
    const QString unitName = TraceUnitName(unit);
    if (!unitName.isEmpty()) parts << QStringLiteral("UNIDADE: ") + Quoted(unitName);
    if (!line.isEmpty()) parts << QStringLiteral("LINHA: ") + Quoted(line);
    if (!routine.isEmpty()) parts << QStringLiteral("ROTINA: ") + Quoted(routine);
    return Scrub(parts.join(QStringLiteral(", ")));
}

// Writes the thread's trace text to the unit's log file (under the facility's lock, since the
// file is shared). The trace text is emptied whatever happens; a file that cannot be read is left
// as it is, and a failure is reported on stderr only.
void Dump(ThreadTrace& t, const QString& unit)
{
    const QString unitName = TraceUnitName(unit);
    const QString file = FileDirLogs() + (unitName.isEmpty() ? QStringLiteral("loggeral.txt")
                                                             : QStringLiteral("log_") + unitName + QStringLiteral(".txt"));
    try {
        std::lock_guard<std::recursive_mutex> g(S().lock);
        LineList list;
        list.setText(PascalTrim(ReadTextFile(file)));
        const QDateTime now = QDateTime::currentDateTime();
        list.add(QStringLiteral("###### DESPEJO DE MEMÓRIA INICIADO EM ") + Stamp(now, QStringLiteral(" ")) +
                 QStringLiteral(" ######"));
        LineList trimmed;
        trimmed.setText(PascalTrim(t.buffer.text()));
        for (const QString& l : trimmed.lines()) list.add(l);
        list.add(QStringLiteral("###### DESPEJO DE MEMÓRIA FINALIZADO EM ") + Stamp(now, QStringLiteral(" ")) +
                 QStringLiteral(" ######"));
        list.cap(TraceLongCap);
        WriteTextFile(file, list.text());
    } catch (...) {
        ReportOwnFailure(platform::CurrentExceptionMessage());
    }
    t.buffer.clear();
}

void TraceWrite(int kind, const QString& unit, const QString& line, const QString& routine, const QString& message)
{
    BusyGuard busy;
    if (!busy.entered) return;
    State& s = S();

    ThreadTrace& t = T();

    if (kind == 0 || kind == 1 || kind == 3) {
        if (s.blocked.load()) return;
        if (kind == 0) t.stack.add(unit + u'.' + routine);
        Append(t, TraceLine(kind, unit, line, routine, message));
        if (kind == 1) t.stack.popBack();
        return;
    }

    if (message.toUpper().contains(QStringLiteral("OPERATION ABORTED"))) return;
    const QString msgText = MessageText(message);
    const QString details = DetailsText(unit, line, routine);

    if (!s.silent.load()) {
        Append(t, TraceLine(kind, unit, line, routine, message));
        Dump(t, unit);
        TraceErrorDialog dialog;
        {
            std::lock_guard<std::recursive_mutex> g(s.lock);
            dialog = s.dialog;
        }
        if (dialog)
            dialog(msgText, details);
        else
            std::fprintf(stderr, "%s\n%s\n", qPrintable(msgText), qPrintable(details));
    }
    if (s.raise.load())
        throw platform::Exception(QStringLiteral("Detalhes do Erro: ") + CRLF + msgText + CRLF + details);
    TraceMemoSink memo;
    {
        std::lock_guard<std::recursive_mutex> g(s.lock);
        memo = s.memo;
    }
    if (memo) memo(QStringLiteral("Detalhes do Erro: ") + msgText + CRLF + details);
}

bool Ignored(const QString& message, const QString& ignore)
{
    if (ignore.isEmpty()) return false;
    const QString upper = message.toUpper();
    for (const QString& fragment : ignore.split(u';')) {
        if (fragment.isEmpty()) continue;
        if (upper.contains(fragment.toUpper())) return true;
    }
    return false;
}

class LogSink final : public platform::TraceSink {
public:
    bool entriesEnabled() const override { return !S().blocked.load(std::memory_order_relaxed); }
    void enter(const QString& unit, int line, const QString& routine) override
    {
        TraceEnter(unit, QString::number(line), routine);
    }
    void leave(const QString& unit, int line, const QString& routine) override
    {
        TraceLeave(unit, QString::number(line), routine);
    }
    void error(const QString& unit, int line, const QString& routine, const QString& message) override
    {
        TraceError(unit, QString::number(line), routine, message);
    }
};

} // namespace

bool TraceBlocked() { return S().blocked.load(); }
void SetTraceBlocked(bool value) { S().blocked.store(value); }
bool TraceSilent() { return S().silent.load(); }
void SetTraceSilent(bool value) { S().silent.store(value); }
bool TraceRaise() { return S().raise.load(); }
void SetTraceRaise(bool value) { S().raise.store(value); }

void SetTraceMemo(TraceMemoSink memo)
{
    std::lock_guard<std::recursive_mutex> g(S().lock);
    S().memo = std::move(memo);
}

bool HasTraceMemo()
{
    std::lock_guard<std::recursive_mutex> g(S().lock);
    return bool(S().memo);
}

void SetTraceErrorDialog(TraceErrorDialog dialog)
{
    std::lock_guard<std::recursive_mutex> g(S().lock);
    S().dialog = std::move(dialog);
}

void ShowErrorDialog(const QString& message, const QString& details)
{
    TraceErrorDialog dialog;
    {
        std::lock_guard<std::recursive_mutex> g(S().lock);
        dialog = S().dialog;
    }
    if (S().silent.load()) {
        TraceMemoSink memo;
        {
            std::lock_guard<std::recursive_mutex> g(S().lock);
            memo = S().memo;
        }
        if (memo) memo(details.isEmpty() ? message : message + CRLF + details);
        return;
    }
    if (dialog)
        dialog(message, details);
    else
        std::fprintf(stderr, "%s\n", qPrintable(details.isEmpty() ? message : message + QStringLiteral("\n") + details));
}

void TraceEnter(const QString& unit, const QString& line, const QString& routine)
{
    TraceWrite(0, unit, line, routine, QString());
}

void TraceLeave(const QString& unit, const QString& line, const QString& routine)
{
    TraceWrite(1, unit, line, routine, QString());
}

void TraceError(const QString& unit, const QString& line, const QString& routine, const QString& message,
                const QString& ignore)
{
    if (Ignored(message, ignore)) return;
    TraceWrite(2, unit, line, routine, message);
}

void TraceErrorSimple(const QString& unit, const QString& line, const QString& routine, const QString& message,
                      const QString& ignore)
{
    if (Ignored(message, ignore)) return;
    TraceWrite(4, unit, line, routine, message);
}

void TraceMessage(const QString& unit, const QString& line, const QString& routine, const QString& message)
{
    TraceWrite(3, unit, line, routine, message);
}

QString TraceCallStack() { return CallStackText(T()); }

QString TraceBuffer() { return T().buffer.text(); }

QString TraceUnitName(const QString& unit)
{
    QString out = unit;
    for (const QString& ext : {QStringLiteral(".cpp"), QStringLiteral(".h")}) {
        const qsizetype at = out.indexOf(ext, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            out.remove(at, ext.size());
            break;
        }
    }
    return out;
}

void TraceClearBuffer()
{
    T().buffer.clear();
}

void TraceReset()
{
    T().buffer.clear();
    T().stack.clear();
    std::lock_guard<std::recursive_mutex> g(S().lock);
    S().startup.clear();
    S().startupUnread = false;
    S().startupOpen = false;
}

void StartupLog(const QString& message, int mode)
{
    State& s = S();
    std::lock_guard<std::recursive_mutex> g(s.lock);
    const QString file = FileDirLogs() + QStringLiteral("inicializa.txt");
    const QString stamp = Stamp(QDateTime::currentDateTime(), QStringLiteral(" - "));
    LineList list;
    if (mode == 0) {
        s.startupUnread = false;
        try {
            list.setText(ReadTextFile(file));
        } catch (...) {
            ReportOwnFailure(platform::CurrentExceptionMessage());
            s.startupUnread = true;
        }
        list.add(QString());
        list.add(QString());
        list.add(QString(50, u'#'));
        list.add(QStringLiteral("SISTEMA INICIADO EM ") + stamp);
        list.add(QString(50, u'#'));
    } else {
        list.setText(s.startup);
    }
    list.add(stamp + QStringLiteral(" - ") + message);
    list.cap(TraceShortCap);
    const QString trimmed = PascalTrim(list.text());
    s.startup = trimmed;
    // The file follows each step, so that a start that stops half-way (a log-in window left
    // open, a hang, a crash) shows how far it got.
    if (mode == 0) s.startupOpen = true;
    const bool write = s.startupOpen || mode == 2;
    if (mode == 2) {
        s.startup.clear();
        s.startupOpen = false;
    }
    if (!write || trimmed.isEmpty() || s.startupUnread) return;
    try {
        WriteTextFile(file, list.text());
    } catch (...) {
        ReportOwnFailure(platform::CurrentExceptionMessage());
    }
}

QString TraceLogProblem()
{
    const QString folder = FileDirLogs();
    const QString file = folder + QStringLiteral("inicializa.txt");
    // The log files are replaced through a new file in their folder: the folder must take one.
    QTemporaryFile probe(folder + QStringLiteral("inicializa-XXXXXX.tmp"));
    if (probe.open()) return QString();
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(file, probe.errorString());
}

QString StartupText()
{
    std::lock_guard<std::recursive_mutex> g(S().lock);
    return S().startup;
}

namespace detail {
bool TraceInstallSink()
{
    static LogSink sink;
    platform::SetTraceSink(&sink);
    return true;
}
} // namespace detail

} // namespace ordavo
