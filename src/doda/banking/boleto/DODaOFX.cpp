#include "DODaOFX.h"

#include "DODaBoletoUtil.h"
#include "EDODaBoleto.h"

#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace doda {

namespace {

// The statement text: UTF-8 when the SGML header or the XML declaration says so, Latin-1 for an
// XML declaration of ISO-8859-1, otherwise the single-byte Windows code page.
QString DecodificarExtrato(const QByteArray& bytes)
{
    if (bytes.contains("ENCODING:UTF-8"))
        return QString::fromUtf8(bytes);
    static const QRegularExpression declaracao(
        QStringLiteral(R"(<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = declaracao.match(QString::fromLatin1(bytes.left(1024)));
    if (m.hasMatch()) {
        const QString nome = m.captured(1).trimmed().toLower();
        if (nome == QLatin1String("utf-8") || nome == QLatin1String("utf8"))
            return QString::fromUtf8(bytes);
        if (nome == QLatin1String("iso-8859-1") || nome == QLatin1String("latin1") || nome == QLatin1String("latin-1"))
            return QString::fromLatin1(bytes);
    }
    return platform::FromCp1252(bytes);
}

bool TemTag(const QString& linha, QLatin1String tag)
{
    return linha.contains(tag, Qt::CaseInsensitive);
}

// The character references of a value: the five named ones of XML and SGML and the numeric
// ones (decimal and hexadecimal). Anything else, an unknown name included, stays as written.
QString DecodificarReferencias(const QString& texto)
{
    if (!texto.contains(u'&'))
        return texto;
    QString out;
    out.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        const qsizetype fim = c == u'&' ? texto.indexOf(u';', i + 1) : -1;
        if (fim < 0 || fim - i > 12) {
            out += c;
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        QString troca;
        if (nome == QLatin1String("amp"))
            troca = QStringLiteral("&");
        else if (nome == QLatin1String("lt"))
            troca = QStringLiteral("<");
        else if (nome == QLatin1String("gt"))
            troca = QStringLiteral(">");
        else if (nome == QLatin1String("quot"))
            troca = QStringLiteral("\"");
        else if (nome == QLatin1String("apos"))
            troca = QStringLiteral("'");
        else if (nome.startsWith(u'#') && nome.size() > 1) {
            bool ok = false;
            const bool hexa = nome.at(1) == u'x' || nome.at(1) == u'X';
            const uint codigo = hexa ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
            const bool valido = ok && codigo > 0 && codigo <= 0x10FFFF && (codigo < 0xD800 || codigo > 0xDFFF);
            if (valido) {
                const char32_t ponto = codigo;
                troca = QString::fromUcs4(&ponto, 1);
            }
        }
        if (troca.isEmpty()) {
            out += c;
            continue;
        }
        out += troca;
        i = fim;
    }
    return out;
}

// The value of a tag: the text after the first ">", up to the first "</" when there is one,
// without the blanks and line breaks around it (a value written over several lines is one line,
// its breaks one blank each), its character references decoded.
QString ValorTag(const QString& trecho)
{
    const QString l = trecho.trimmed();
    const qsizetype inicio = l.indexOf(u'>');
    if (inicio < 0)
        return QString();
    const qsizetype fim = l.indexOf(QLatin1String("</"));
    QString valor = fim < 0 ? l.mid(inicio + 1) : l.mid(inicio + 1, fim - inicio - 1);
    valor = valor.trimmed();
    if (valor.contains(u'\n') || valor.contains(u'\r')) {
        static const QRegularExpression quebra(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
        valor.replace(quebra, QStringLiteral(" "));
    }
    return DecodificarReferencias(valor);
}

int InteiroEstrito(const QString& texto)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw platform::Exception(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

QDate DataValida(int ano, int mes, int dia)
{
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        throw platform::Exception(QStringLiteral("Invalid argument to date encode"));
    return data;
}

// DTSTART and DTEND: YYYYMMDD, optionally followed by a time and a "[-3:GMT]" zone.
QString DataExtrato(const QString& valor)
{
    if (valor.contains(QLatin1String("GMT"))) {
        const qsizetype a = valor.indexOf(u'[');
        const qsizetype b = valor.indexOf(u':');
        const QString fuso = (a >= 0 && b > a) ? valor.mid(a + 1, b - a - 1) : QString();
        double horas = 0;
        if (!platform::TryStrToFloat(fuso, horas, platform::TFormatSettings::Brazilian()))
            throw platform::Exception(QStringLiteral("'%1' is not a valid floating point value").arg(fuso));
    }
    const QDate data = DataValida(InteiroEstrito(valor.mid(0, 4)), InteiroEstrito(valor.mid(4, 2)),
                                  InteiroEstrito(valor.mid(6, 2)));
    return platform::DateToStr(data);
}

int InteiroDef(const QString& texto)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    return ok ? v : 0;
}

// Both "," and "." are decimal marks; with several marks only the last one counts.
platform::Currency ValorExtrato(QString valor)
{
    valor.replace(u'.', u',');
    const qsizetype ultima = valor.lastIndexOf(u',');
    if (ultima >= 0) {
        QString inteiro = valor.left(ultima);
        inteiro.remove(u',');
        valor = inteiro + valor.mid(ultima);
    }
    platform::Currency c;
    if (!platform::Currency::TryFromString(valor, c, u','))
        throw platform::Exception(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
    return c;
}

} // namespace

TOFXItem& TDODaOFX::Add()
{
    FItems.push_back(std::make_unique<TOFXItem>());
    return *FItems.back();
}

void TDODaOFX::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw EDODaBoleto(QStringLiteral("Índice de lançamento inválido: ") + QString::number(Index));
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(Index));
}

void TDODaOFX::Clear()
{
    FItems.clear();
}

bool TDODaOFX::Import()
{
    Clear();
    // Nothing of an earlier statement stays: every field comes from this file or is empty.
    BankID.clear();
    BranchID.clear();
    AccountID.clear();
    AccountType.clear();
    BankName.clear();
    DateStart.clear();
    DateEnd.clear();
    FinalBalance.clear();

    const QFileInfo info(FileOFX);
    if (!info.isFile())
        throw EDODaBoleto(QStringLiteral("Arquivo não encontrado!"));
    const QString muitoGrande = QStringLiteral("O extrato excede o tamanho máximo de %1 MB: ")
                                    .arg(TamanhoMaximoArquivo / (1024 * 1024))
                                + FileOFX;
    if (info.size() > TamanhoMaximoArquivo)
        throw EDODaBoleto(muitoGrande);
    QFile arquivo(FileOFX);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EDODaBoleto(QStringLiteral("Arquivo não encontrado!"));
    const QByteArray bytes = DODaBoletoUtil::LerAte(arquivo, TamanhoMaximoArquivo);
    if (bytes.size() > TamanhoMaximoArquivo)
        throw EDODaBoleto(muitoGrande);
    const QString texto = DecodificarExtrato(bytes);

    // One piece per tag, from its "<" to the next, whether the statement is SGML or XML and
    // however its values are broken over lines. What stands before the first tag (the SGML
    // header) is never read for tags.
    QStringList linhas = texto.split(u'<');
    linhas.removeFirst();
    for (QString& l : linhas)
        l.prepend(u'<');

    bool encontrado = false;
    const qsizetype total = linhas.size();
    for (qsizetype i = 0; i < total; ++i) {
        const QString& linha = linhas.at(i);
        if (TemTag(linha, QLatin1String("<OFX>")) || TemTag(linha, QLatin1String("<OFC>")))
            encontrado = true;
        if (!encontrado)
            continue;
        QString memo;
        if (TemTag(linha, QLatin1String("<BANKID>")))
            BankID = ValorTag(linha);
        if (TemTag(linha, QLatin1String("<ORG>")))
            BankName = ValorTag(linha);
        if (TemTag(linha, QLatin1String("<BRANCHID>")))
            BranchID = ValorTag(linha);
        if (TemTag(linha, QLatin1String("<ACCTID>")))
            AccountID = ValorTag(linha);
        if (TemTag(linha, QLatin1String("<ACCTTYPE>")))
            AccountType = ValorTag(linha);
        if (TemTag(linha, QLatin1String("<DTSTART>")))
            DateStart = DataExtrato(ValorTag(linha));
        if (TemTag(linha, QLatin1String("<DTEND>")))
            DateEnd = DataExtrato(ValorTag(linha));
        if (TemTag(linha, QLatin1String("<LEDGER>")) || TemTag(linha, QLatin1String("<BALAMT>")))
            FinalBalance = ValorTag(linha);
        if (!TemTag(linha, QLatin1String("<STMTTRN>")))
            continue;

        TOFXItem& item = Add();
        while (!TemTag(linhas.at(i), QLatin1String("</STMTTRN>"))) {
            if (i + 1 >= total)
                throw EDODaBoleto(QStringLiteral("Lançamento <STMTTRN> sem o fim </STMTTRN> no arquivo: ") + FileOFX);
            ++i;
            const QString& l = linhas.at(i);
            if (TemTag(l, QLatin1String("<TRNTYPE>"))) {
                item.TransType = ValorTag(l);
                if (item.TransType == QLatin1String("CREDIT") || item.TransType == QLatin1String("DEP")
                    || item.TransType == QLatin1String("IN"))
                    item.MovType = QStringLiteral("C");
                else if (item.TransType == QLatin1String("DEBIT") || item.TransType == QLatin1String("OUT"))
                    item.MovType = QStringLiteral("D");
                else
                    item.MovType = QStringLiteral("O");
            }
            if (TemTag(l, QLatin1String("<DTPOSTED>"))) {
                const QString v = ValorTag(l);
                item.MovDate = DataValida(InteiroDef(v.mid(0, 4)), InteiroDef(v.mid(4, 2)), InteiroDef(v.mid(6, 2)));
            }
            if (TemTag(l, QLatin1String("<TRNAMT>"))) {
                item.Value = ValorExtrato(ValorTag(l));
                if (item.MovType == QLatin1String("O"))
                    item.MovType = item.Value < platform::Currency() ? QStringLiteral("D") : QStringLiteral("C");
            }
            if (TemTag(l, QLatin1String("<FITID>")))
                item.ID = ValorTag(l);
            if (TemTag(l, QLatin1String("<CHKNUM>")) || TemTag(l, QLatin1String("<CHECKNUM>")))
                item.Document = ValorTag(l);
            if (TemTag(l, QLatin1String("<REFNUM>")))
                item.RefNum = ValorTag(l);
            if (TemTag(l, QLatin1String("<MEMO>"))) {
                if (!memo.isEmpty())
                    memo += QStringLiteral(", ");
                memo += ValorTag(l).trimmed();
                item.Description = memo.trimmed();
            }
            if (TemTag(l, QLatin1String("<NAME>")))
                item.Name = ValorTag(l);
            if (item.Document.isEmpty()) {
                const qsizetype barra = item.ID.indexOf(u'\\');
                item.Document = barra < 0 ? item.ID : item.ID.left(barra);
            }
        }
    }
    return encontrado;
}

} // namespace doda
