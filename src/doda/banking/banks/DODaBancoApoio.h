#pragma once
// Small helpers shared by the bank units: code tables, the dates and numbers of a return line, the
// trailer check and the guard that puts a reader's nosso-número width and file version back.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaRegistroCNAB.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QString>

namespace doda::apoio {

struct Texto {
    int codigo;
    const char* texto;
};

struct CodigoTipo {
    int codigo;
    TDODaTipoOcorrencia tipo;
};

// An occurrence code with its kind and its text.
struct Ocorrencia {
    int codigo;
    TDODaTipoOcorrencia tipo;
    const char* texto;
};

// The text of a code in a table; empty when the code is not there.
template <std::size_t N>
QString TextoDe(const Texto (&tabela)[N], int codigo)
{
    for (const Texto& t : tabela)
        if (t.codigo == codigo)
            return QString::fromUtf8(t.texto);
    return QString();
}

template <std::size_t N>
TDODaTipoOcorrencia TipoDe(const CodigoTipo (&tabela)[N], int codigo, TDODaTipoOcorrencia outro)
{
    for (const CodigoTipo& c : tabela)
        if (c.codigo == codigo)
            return c.tipo;
    return outro;
}

// The first code of a kind in a table, in `digitos` digits; `outro` when the kind is not there.
template <std::size_t N>
QString CodigoDe(const CodigoTipo (&tabela)[N], TDODaTipoOcorrencia tipo, const QString& outro, int digitos = 2)
{
    for (const CodigoTipo& c : tabela)
        if (c.tipo == tipo)
            return IntToStrZero(c.codigo, digitos);
    return outro;
}

// The first row of a code or of a kind; nullptr when it is not there.
template <std::size_t N>
const Ocorrencia* PorCodigo(const Ocorrencia (&tabela)[N], int codigo)
{
    for (const Ocorrencia& o : tabela)
        if (o.codigo == codigo)
            return &o;
    return nullptr;
}

template <std::size_t N>
const Ocorrencia* PorTipo(const Ocorrencia (&tabela)[N], TDODaTipoOcorrencia tipo)
{
    for (const Ocorrencia& o : tabela)
        if (o.tipo == tipo)
            return &o;
    return nullptr;
}

template <std::size_t N>
QString TextoDe(const Ocorrencia (&tabela)[N], int codigo)
{
    const Ocorrencia* o = PorCodigo(tabela, codigo);
    return o ? QString::fromUtf8(o->texto) : QString();
}

template <std::size_t N>
TDODaTipoOcorrencia TipoDe(const Ocorrencia (&tabela)[N], int codigo, TDODaTipoOcorrencia outro)
{
    const Ocorrencia* o = PorCodigo(tabela, codigo);
    return o ? o->tipo : outro;
}

template <std::size_t N>
QString CodigoDe(const Ocorrencia (&tabela)[N], TDODaTipoOcorrencia tipo, const QString& outro, int digitos = 2)
{
    const Ocorrencia* o = PorTipo(tabela, tipo);
    return o ? IntToStrZero(o->codigo, digitos) : outro;
}

// "07 - Outros Motivos": the code in at least two digits.
inline QString OutrosMotivos(int codigo)
{
    return QString::number(codigo).rightJustified(2, u'0') + QStringLiteral(" - Outros Motivos");
}

// The date of day, month and year texts ("DD/MM/YY" or "DD/MM/YYYY"); a null date when they form
// none. Two-digit years fall in this century.
inline QDate DataDe(const QString& dia, const QString& mes, const QString& ano)
{
    bool okD = false, okM = false, okA = false;
    const int d = dia.toInt(&okD);
    const int m = mes.toInt(&okM);
    int a = ano.toInt(&okA);
    if (!okD || !okM || !okA || dia.size() != 2 || mes.size() != 2 || (ano.size() != 2 && ano.size() != 4))
        return QDate();
    if (ano.size() == 2)
        a += 2000;
    const QDate data(a, m, d);
    return data.isValid() ? data : QDate();
}

// "ddmmyy" or "ddmmyyyy" at the columns of a line.
inline QDate DataDe(const TDODaLinhaCNAB& l, int de, int ate)
{
    const int ano = ate - de - 3;
    return DataDe(l.Alfa(de, de + 1), l.Alfa(de + 2, de + 3), l.Alfa(de + 4, de + 3 + ano));
}

// A whole number the file must hold (an occurrence or motive code): anything else is refused with
// the number-conversion error, never read as another code.
inline int NumeroEstrito(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok || texto.trimmed() != texto)
        throw platform::Exception(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return valor;
}

// The first columns of a CNAB 240 detail segment: the bank, lot "0001", record kind "3", the
// record's number in the lot, the segment letter, a blank and the movement code.
inline TDODaRegistroCNAB& InicioSegmento(TDODaRegistroCNAB& r, int banco, qint64 registro, const QString& segmento,
                                         const QString& movimento,
                                         const QString& campoRegistro = QStringLiteral("Número do registro no lote"))
{
    return r.Num(1, 3, banco, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"))
        .Fixo(8, 8, QStringLiteral("3"))
        .Num(9, 13, registro, campoRegistro)
        .Fixo(14, 14, segmento)
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"));
}

inline void AdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// A file cut before its trailer would lose its last slips unseen: refused, naming the file.
inline void ConferirTrailer(const QStringList& linhas, const QString& arquivo, bool cnab240)
{
    const bool trailer = linhas.size() >= 2
                         && (cnab240 ? TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) == QLatin1String("9")
                                     : linhas.last().startsWith(u'9'));
    if (!trailer)
        throw EDODaBoleto(arquivo + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));
}

// Puts the layout's nosso-número width and file version back when a reading ends, failed or not.
class RestaurarLayout {
public:
    explicit RestaurarLayout(TDODaBancoClass& layout)
        : FLayout(layout), FTamanho(layout.TamanhoMaximoNossoNum), FVersao(layout.LayoutVersaoArquivo)
    {
    }
    ~RestaurarLayout()
    {
        FLayout.TamanhoMaximoNossoNum = FTamanho;
        FLayout.LayoutVersaoArquivo = FVersao;
    }
    RestaurarLayout(const RestaurarLayout&) = delete;
    RestaurarLayout& operator=(const RestaurarLayout&) = delete;

private:
    TDODaBancoClass& FLayout;
    int FTamanho;
    int FVersao;
};

// Puts the layout's nosso-número width back when a reading ends, failed or not; the reading may
// change it for a while.
struct RestaurarTamanho {
    TDODaBancoClass* layout;
    int tamanho;
    ~RestaurarTamanho() { layout->TamanhoMaximoNossoNum = tamanho; }
};

// Modulo 11 of the digits from the right with weights 2 up to `pesoMaximo`: the weighted sum and
// its remainder, for the layouts to turn into their digit.
struct Modulo11 {
    int soma = 0;
    int resto = 0;
};

inline Modulo11 CalcularModulo11(const QString& digitos, int pesoMaximo = 9, int pesoMinimo = 2)
{
    Modulo11 m;
    int peso = pesoMinimo;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        m.soma += (c.unicode() - u'0') * peso;
        peso = peso >= pesoMaximo ? pesoMinimo : peso + 1;
    }
    m.resto = m.soma % 11;
    return m;
}

} // namespace doda::apoio
