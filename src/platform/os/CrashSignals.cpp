#include "platform/os/CrashSignals.h"

#include "platform/base/FormatSettings.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The date-time text of the record: a pattern made from a sample moment whose every field has its
// own digits, and the places where the fields go.
struct TStamp {
    char Text[96] = {};
    int Length = 0;
    int Year4 = -1, Year2 = -1, Month = -1, Day = -1, Hour = -1, Minute = -1, Second = -1;
};

struct TPrepared {
    char Path[4096] = {};
    TStamp Stamp;
    long OffsetSeconds = 0; // local time minus UTC at install time
};

TPrepared g_prepared;
volatile sig_atomic_t g_armed = 0;
alignas(16) char g_altStack[64 * 1024];

// Fills `stamp` from the regional pattern, or gives false when the pattern has a field that the
// handler cannot fill (names of months or days, fields of varying width).
bool PrepareStamp(TStamp& stamp)
{
    const TFormatSettings& fs = DefaultFormatSettings();
    const QString pattern = fs.ShortDateFormat + u' ' + fs.LongTimeFormat;
    const QByteArray sample = FormatDateTime(pattern, QDateTime(QDate(2099, 12, 28), QTime(13, 45, 57))).toUtf8();
    const QByteArray other = FormatDateTime(pattern, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))).toUtf8();
    if (sample.isEmpty() || sample.size() != other.size() || sample.size() >= qsizetype(sizeof stamp.Text))
        return false;
    auto place = [&](const char* digits) -> int {
        const qsizetype at = sample.indexOf(digits);
        if (at < 0) return -1;
        return sample.indexOf(digits, at + 1) < 0 ? int(at) : -2;
    };
    stamp = TStamp();
    stamp.Year4 = place("2099");
    if (stamp.Year4 == -1) stamp.Year2 = place("99");
    stamp.Month = place("12");
    stamp.Day = place("28");
    stamp.Hour = place("13");
    stamp.Minute = place("45");
    stamp.Second = place("57");
    for (int at : {stamp.Year4, stamp.Year2, stamp.Month, stamp.Day, stamp.Hour, stamp.Minute, stamp.Second})
        if (at == -2) return false;
    if (stamp.Day < 0 || stamp.Month < 0 || (stamp.Year4 < 0 && stamp.Year2 < 0)) return false;
    std::memcpy(stamp.Text, sample.constData(), size_t(sample.size()));
    stamp.Length = int(sample.size());
    return true;
}

void FixedStamp(TStamp& stamp)
{
    stamp = TStamp();
    const char fixed[] = "28/12/2099 13:45:57";
    std::memcpy(stamp.Text, fixed, sizeof fixed - 1);
    stamp.Length = int(sizeof fixed - 1);
    stamp.Day = 0, stamp.Month = 3, stamp.Year4 = 6, stamp.Hour = 11, stamp.Minute = 14, stamp.Second = 17;
}

// --- what runs inside the handler: plain arithmetic and the async-signal-safe calls only ---

struct TBuffer {
    char Data[512];
    int Length = 0;
    void Add(const char* text, int n)
    {
        for (int i = 0; i < n && Length < int(sizeof Data); ++i) Data[Length++] = text[i];
    }
    void Add(const char* text) { Add(text, int(std::strlen(text))); }
    void Number(unsigned long value)
    {
        char digits[24];
        int n = 0;
        do digits[n++] = char('0' + value % 10), value /= 10;
        while (value && n < int(sizeof digits));
        while (n) Add(&digits[--n], 1);
    }
    void Hex(std::uintptr_t value)
    {
        static const char kHex[] = "0123456789ABCDEF";
        for (int shift = 60; shift >= 0; shift -= 4) Add(&kHex[(value >> shift) & 0xF], 1);
    }
};

void PutTwo(char* at, int value)
{
    at[0] = char('0' + (value / 10) % 10);
    at[1] = char('0' + value % 10);
}

// Days since 1970-01-01 to the civil date (proleptic Gregorian calendar).
void CivilFromDays(long days, int& year, int& month, int& day)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

void AddStamp(TBuffer& out)
{
    TStamp s = g_prepared.Stamp;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long local = long(now.tv_sec) + g_prepared.OffsetSeconds;
    long days = local / 86400, rest = local % 86400;
    if (rest < 0) rest += 86400, --days;
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    if (s.Year4 >= 0) PutTwo(s.Text + s.Year4, year / 100), PutTwo(s.Text + s.Year4 + 2, year % 100);
    if (s.Year2 >= 0) PutTwo(s.Text + s.Year2, year % 100);
    PutTwo(s.Text + s.Month, month);
    PutTwo(s.Text + s.Day, day);
    if (s.Hour >= 0) PutTwo(s.Text + s.Hour, int(rest / 3600));
    if (s.Minute >= 0) PutTwo(s.Text + s.Minute, int(rest / 60 % 60));
    if (s.Second >= 0) PutTwo(s.Text + s.Second, int(rest % 60));
    out.Add(s.Text, s.Length);
}

const char* SignalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "?";
    }
}

void WriteAll(int fd, const char* data, int length)
{
    while (length > 0) {
        const ssize_t n = write(fd, data, size_t(length));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n, length -= int(n);
    }
}

void OnCrash(int sig, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    if (g_armed) {
        g_armed = 0; // a second fault while writing ends the process at once
        TBuffer out;
        out.Add("###### ERRO EM ");
        AddStamp(out);
        out.Add("\r\nsinal ");
        out.Number(unsigned(sig));
        out.Add(" (");
        out.Add(SignalName(sig));
        out.Add(")\r\n\r\nERRO: Access violation at address ");
        // the address only means something when an instruction faulted (the kernel sent it)
        const bool fault = info && info->si_code > 0 && sig != SIGABRT;
        out.Hex(fault ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0);
        out.Add("\r\n");
        const int fd = open(g_prepared.Path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            WriteAll(fd, out.Data, out.Length);
            close(fd);
        }
    }
    // End of the same signal: the default action, delivered as soon as this handler returns.
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    raise(sig);
    errno = savedErrno;
}

} // namespace

bool InstallCrashSignals(const QString& file)
{
    if (file.isEmpty()) return false;
    const QByteArray path = QFile::encodeName(file);
    if (path.size() >= qsizetype(sizeof g_prepared.Path)) return false;
    g_armed = 0;
    std::memset(g_prepared.Path, 0, sizeof g_prepared.Path);
    std::memcpy(g_prepared.Path, path.constData(), size_t(path.size()));
    if (!PrepareStamp(g_prepared.Stamp)) FixedStamp(g_prepared.Stamp);
    g_prepared.OffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();

    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    stack.ss_flags = 0;
    const bool altStack = sigaltstack(&stack, nullptr) == 0;

    struct sigaction action{};
    action.sa_sigaction = &OnCrash;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | (altStack ? SA_ONSTACK : 0);
    bool ok = true;
    for (int sig : kSignals) ok = sigaction(sig, &action, nullptr) == 0 && ok;
    g_armed = ok ? 1 : 0;
    return ok;
}

void RemoveCrashSignals()
{
    g_armed = 0;
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

} // namespace platform
