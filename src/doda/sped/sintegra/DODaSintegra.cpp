#include "doda/sped/sintegra/DODaSintegra.h"

#include "doda/sped/sintegra/SintegraCampos.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <QSaveFile>

#include <algorithm>
#include <map>

namespace doda {

using namespace doda::sintegra;

namespace {

constexpr int kLargura = 126;

// The record types of the "pairs" of record 90, in the order of the layout.
const char* const kTiposTotalizados[] = {"50", "51", "53", "54", "55", "56", "60", "61", "70",
                                         "71", "74", "75", "76", "77", "85", "86", "88"};
// Pairs per type-90 line: 30 positions of header, 9 pairs of 10, blanks up to 125, the count at 126.
constexpr int kParesPorLinha = 9;

std::int64_t NumeroDocumento(const QString& texto)
{
    bool ok = false;
    const qlonglong v = texto.toLongLong(&ok);
    return ok ? v : 0;
}

template <class T, class Less>
void Ordenar(TRegistrosSintegra<T>& lista, Less less)
{
    auto& itens = lista.Itens();
    std::stable_sort(itens.begin(), itens.end(),
                     [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); });
}

template <class T>
void OrdenarPorData(TRegistrosSintegra<T>& lista, QDateTime T::*campo)
{
    Ordenar(lista, [campo](const T& a, const T& b) { return Dia(a.*campo) < Dia(b.*campo); });
}

// One generation: the file being written and the count of the lines written per type.
class TGeradorSintegra {
public:
    TGeradorSintegra(TDODaSintegra& s, QSaveFile& arquivo) : S(s), FArquivo(arquivo) {}

    void Gerar();

private:
    TDODaSintegra& S;
    QSaveFile& FArquivo;
    std::map<QByteArray, int> FPorTipo; // lines per type of record 90
    int FTotal = 0;                      // every line written

    void GravarLinha(const QByteArray& linha, const char* tipo, bool semValidacao = false);

    void Registro10();
    void Registro11();
    void Registros50();
    void Registros51();
    void Registros53();
    void Registros54e56();
    void Registros55();
    void Grupo60();
    void Linha60M(const TRegistro60M& r);
    void Linha60A(const TRegistro60A& r);
    void Linha60D(const TRegistro60D& r);
    void Linha60I(const TRegistro60I& r);
    void Registros60R();
    void Registros61();
    void Registros61R();
    void Registros70();
    void Registros71();
    void Registros74();
    void Registros75();
    void Registros76();
    void Registros77();
    void Registros85();
    void Registros86();
    void Registros88();
    void Registro90();
};

void TGeradorSintegra::GravarLinha(const QByteArray& linha, const char* tipo, bool semValidacao)
{
    if (!semValidacao && linha.size() != kLargura) {
        throw EDODaSintegraException(QStringLiteral("Registro inválido!\rDeve conter 126 posições. \rRegistro: ") +
                                     platform::FromCp1252(linha) + QStringLiteral("\rpossui ") +
                                     QString::number(linha.size()) + QStringLiteral(" posições."));
    }
    const QByteArray saida = linha + "\r\n";
    if (FArquivo.write(saida) != saida.size())
        throw EDODaSintegraException(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                         .arg(FArquivo.fileName(), FArquivo.errorString()));
    ++FTotal;
    if (tipo)
        ++FPorTipo[QByteArray(tipo)];
}

void TGeradorSintegra::Gerar()
{
    Registro10();
    Registro11();
    Registros50();
    Registros51();
    Registros53();
    Registros54e56();
    Registros55();
    Grupo60();
    Registros60R();
    Registros61();
    Registros61R();
    Registros70();
    Registros71();
    Registros74();
    Registros75();
    Registros76();
    Registros77();
    Registros85();
    Registros86();
    Registros88();
    Registro90();
}

// ---- Header and document records ----

void TGeradorSintegra::Registro10()
{
    const TRegistro10& r = S.Registro10;
    GravarLinha(QByteArray("10") + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) + Texto(r.RazaoSocial, 35) +
                    Texto(r.Cidade, 30) + Texto(r.Estado, 2) + Digitos(r.Fax, 10).left(10) + Data(r.DataInicial) +
                    Data(r.DataFinal) + Texto(r.CodigoConvenio, 1) + Texto(r.NaturezaInformacoes, 1) +
                    Texto(r.FinalidadeArquivo, 1),
                nullptr);
}

void TGeradorSintegra::Registro11()
{
    const TRegistro11& r = S.Registro11;
    GravarLinha(QByteArray("11") + Texto(r.Endereco, 34) + Digitos(r.Numero, 5) + Texto(r.Complemento, 22) +
                    Texto(r.Bairro, 15) + Digitos(r.CEP, 8) + Texto(r.Responsavel, 28) + Digitos(r.Telefone, 12),
                nullptr);
}

void TGeradorSintegra::Registros50()
{
    for (const auto& p : S.Registros50.Itens()) {
        const TRegistro50& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "50", campo); };
        GravarLinha(QByteArray("50") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                        Data(r.DataDocumento) + Texto(r.UF, 2) + Zeros(r.Modelo, 2) + Texto(r.Serie, 3) +
                        UltimosSeis(r.NumeroDocumento) + TextoDigitos(r.CFOP, 4) + Texto(r.EmissorDocumento, 1) +
                        V(r.ValorContabil, 13, "ValorContabil") + V(r.BaseDeCalculo, 13, "BaseDeCalculo") +
                        V(r.ValorIcms, 13, "ValorIcms") + V(r.Isentas, 13, "Isentas") + V(r.Outras, 13, "Outras") +
                        V(r.Aliquota, 4, "Aliquota") + Texto(r.Situacao, 1),
                    "50");
    }
}

void TGeradorSintegra::Registros51()
{
    OrdenarPorData(S.Registros51, &TRegistro51::DataDocumento);
    for (const auto& p : S.Registros51.Itens()) {
        const TRegistro51& r = *p;
        auto V = [](double v, const char* campo) { return Valor(v, 13, 2, "51", campo); };
        GravarLinha(QByteArray("51") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                        Data(r.DataDocumento) + Texto(r.UF, 2) + Texto(r.Serie, 3) + UltimosSeis(r.NumeroDocumento) +
                        TextoDigitos(r.CFOP, 4) + V(r.ValorContabil, "ValorContabil") + V(r.ValorIpi, "ValorIpi") +
                        V(r.ValorIsentas, "ValorIsentas") + V(r.ValorOutras, "ValorOutras") + Brancos(20) +
                        Texto(r.Situacao, 1),
                    "51");
    }
}

void TGeradorSintegra::Registros53()
{
    for (const auto& p : S.Registros53.Itens()) {
        const TRegistro53& r = *p;
        auto V = [](double v, const char* campo) { return Valor(v, 13, 2, "53", campo); };
        GravarLinha(QByteArray("53") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                        Data(r.DataDocumento) + Texto(r.UF, 2) + Zeros(r.Modelo, 2) + TextoAparado(r.Serie, 3) +
                        UltimosSeis(r.NumeroDocumento) + TextoDigitos(r.CFOP, 4) + Texto(r.Emitente, 1) +
                        V(r.BaseST, "BaseST") + V(r.IcmsRetido, "IcmsRetido") + V(r.Despesas, "Despesas") +
                        Texto(r.Situacao, 1) + Texto(r.CodigoAntecipacao, 1) + Brancos(29),
                    "53");
    }
}

void TGeradorSintegra::Registros54e56()
{
    Ordenar(S.Registros54, [](const TRegistro54& a, const TRegistro54& b) {
        if (a.CPFCNPJ != b.CPFCNPJ) return a.CPFCNPJ < b.CPFCNPJ;
        if (a.Serie != b.Serie) return a.Serie < b.Serie;
        const auto na = NumeroDocumento(a.NumeroDocumento), nb = NumeroDocumento(b.NumeroDocumento);
        if (na != nb) return na < nb;
        return a.NumeroItem < b.NumeroItem;
    });
    Ordenar(S.Registros56, [](const TRegistro56& a, const TRegistro56& b) {
        if (a.CNPJ != b.CNPJ) return a.CNPJ < b.CNPJ;
        if (a.Serie != b.Serie) return a.Serie < b.Serie;
        const auto na = NumeroDocumento(a.NumeroDocumento), nb = NumeroDocumento(b.NumeroDocumento);
        if (na != nb) return na < nb;
        return a.NumeroItem < b.NumeroItem;
    });
    for (const auto& p : S.Registros54.Itens()) {
        const TRegistro54& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "54", campo); };
        // Freight, insurance and other expenses (items above 990) have no product code.
        const QByteArray codigo = r.NumeroItem > 990 ? Brancos(14) : Texto(r.Codigo, 14);
        GravarLinha(QByteArray("54") + Digitos(r.CPFCNPJ, 14) + Zeros(r.Modelo, 2) + Texto(r.Serie, 3) +
                        UltimosSeis(r.NumeroDocumento) + TextoDigitos(r.CFOP, 4) + Texto(r.CST, 3) +
                        Inteiro(r.NumeroItem, 3) + codigo + Valor(r.Quantidade, 11, 3, "54", "Quantidade") +
                        V(r.Valor, 12, "Valor") + V(r.ValorDescontoDespesa, 12, "ValorDescontoDespesa") +
                        V(r.BaseDeCalculo, 12, "BaseDeCalculo") + V(r.BaseST, 12, "BaseST") +
                        V(r.ValorIpi, 12, "ValorIpi") + V(r.Aliquota, 4, "Aliquota"),
                    "54");

        for (const auto& q : S.Registros56.Itens()) {
            const TRegistro56& d = *q;
            if (d.CFOP != r.CFOP || d.Modelo != r.Modelo || d.Serie != r.Serie ||
                d.NumeroDocumento != r.NumeroDocumento || d.NumeroItem != r.NumeroItem)
                continue;
            GravarLinha(QByteArray("56") + Digitos(d.CNPJ, 14) + Zeros(d.Modelo, 2) + Texto(d.Serie, 3) +
                            Zeros(d.NumeroDocumento, 6) + TextoDigitos(d.CFOP, 4) + Texto(d.CST, 3) +
                            Inteiro(d.NumeroItem, 3) + Texto(d.Codigo, 14) + Texto(d.TipoOperacao, 1) +
                            Digitos(d.CnpjConcessionaria, 14) + Valor(d.AliquotaIpi, 4, 2, "56", "AliquotaIpi") +
                            Digitos(d.Chassi, 17) + Brancos(39),
                        "56");
        }
    }
}

void TGeradorSintegra::Registros55()
{
    for (const auto& p : S.Registros55.Itens()) {
        const TRegistro55& r = *p;
        GravarLinha(QByteArray("55") + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) + Data(r.DataPagamento) +
                        Texto(r.UF, 2) + Texto(r.UFFavorecida, 2) + InteiroZeros(r.Banco, 3) +
                        InteiroZeros(r.Agencia, 4) + Texto(r.NumeroGNRE, 20) + Valor(r.Valor, 13, 2, "55", "Valor") +
                        Data(r.Vencimento) + ZerosCorte(r.MesAno, 6) + Texto(r.NumeroConvenio, 30),
                    "55");
    }
}

// ---- Cash-register and consumer-sale records ----

void TGeradorSintegra::Linha60M(const TRegistro60M& r)
{
    auto V = [](double v, const char* campo) { return Valor(v, 16, 2, "60M", campo); };
    GravarLinha(QByteArray("60M") + Data(r.Emissao) + TextoAparado(r.NumSerie, 20) + InteiroZeros(r.NumOrdem, 3) +
                    Ansi(r.ModeloDoc) + InteiroZeros(r.CooInicial, 6) + InteiroZeros(r.CooFinal, 6) +
                    InteiroZeros(r.CRZ, 6) + InteiroZeros(r.CRO, 3) + V(r.VendaBruta, "VendaBruta") +
                    V(r.ValorGT, "ValorGT") + Brancos(37),
                "60");
}

void TGeradorSintegra::Linha60A(const TRegistro60A& r)
{
    GravarLinha(QByteArray("60A") + Data(r.Emissao) + TextoAparado(r.NumSerie, 20) + TextoDigitos(r.StAliquota, 4) +
                    Valor(r.Valor, 12, 2, "60A", "Valor") + Brancos(79),
                "60");
}

void TGeradorSintegra::Linha60D(const TRegistro60D& r)
{
    GravarLinha(QByteArray("60D") + Data(r.Emissao) + TextoAparado(r.NumSerie, 20) + Texto(r.Codigo, 14) +
                    Valor(r.Quantidade, 13, 3, "60D", "Quantidade") + Valor(r.Valor, 16, 2, "60D", "Valor") +
                    Valor(r.BaseDeCalculo, 16, 2, "60D", "BaseDeCalculo") + TextoDigitos(r.StAliquota, 4) +
                    Valor(r.ValorIcms, 13, 2, "60D", "ValorIcms") + Brancos(19),
                "60");
}

void TGeradorSintegra::Linha60I(const TRegistro60I& r)
{
    GravarLinha(QByteArray("60I") + Data(r.Emissao) + TextoAparado(r.NumSerie, 20) + TextoAparado(r.ModeloDoc, 2) +
                    Zeros(r.Cupom, 6) + InteiroZeros(r.NumeroItem, 3) + Texto(r.Codigo, 14) +
                    Valor(r.Quantidade, 13, 3, "60I", "Quantidade") + Valor(r.Valor, 13, 2, "60I", "Valor") +
                    Valor(r.BaseDeCalculo, 12, 2, "60I", "BaseDeCalculo") + TextoDigitos(r.StAliquota, 4) +
                    Valor(r.ValorIcms, 12, 2, "60I", "ValorIcms") + Brancos(16),
                "60");
}

// Moves every detail of `origem` into the child list of the 60M of the same register and day.
template <class T>
void Vincular(TRegistrosSintegra<T>& origem, TRegistros60M& mestres, TRegistrosSintegra<T> TRegistro60M::*filhos,
              const char* tipo)
{
    for (auto& item : origem.Itens()) {
        if (!item)
            continue;
        TRegistro60M* mestre = nullptr;
        for (const auto& m : mestres.Itens()) {
            if (Dia(m->Emissao) == Dia(item->Emissao) && m->NumSerie == item->NumSerie) {
                mestre = m.get();
                break;
            }
        }
        if (!mestre) {
            throw EDODaSintegraException(QStringLiteral("Registro %1 sem registro 60M correspondente!\r%2 - %3")
                                             .arg(QString::fromLatin1(tipo),
                                                  platform::DateToStr(platform::PascalToDate(Dia(item->Emissao))),
                                                  item->NumSerie));
        }
        (mestre->*filhos).Add(std::move(item));
    }
    origem.Clear();
}

void TGeradorSintegra::Grupo60()
{
    const bool vinculado = S.VersaoValidador == TVersaoValidador::vv524;
    if (vinculado) {
        Vincular(S.Registros60A, S.Registros60M, &TRegistro60M::Registros60A, "60A");
        Vincular(S.Registros60D, S.Registros60M, &TRegistro60M::Registros60D, "60D");
        Vincular(S.Registros60I, S.Registros60M, &TRegistro60M::Registros60I, "60I");
    }
    Ordenar(S.Registros60M, [](const TRegistro60M& a, const TRegistro60M& b) {
        const double da = Dia(a.Emissao), db = Dia(b.Emissao);
        if (da != db) return da < db;
        return a.CRZ < b.CRZ;
    });
    for (const auto& m : S.Registros60M.Itens()) {
        Linha60M(*m);
        if (!vinculado)
            continue;
        for (const auto& a : m->Registros60A.Itens()) Linha60A(*a);
        for (const auto& d : m->Registros60D.Itens()) Linha60D(*d);
        for (const auto& i : m->Registros60I.Itens()) Linha60I(*i);
    }
    if (!vinculado) {
        for (const auto& a : S.Registros60A.Itens()) Linha60A(*a);
        for (const auto& d : S.Registros60D.Itens()) Linha60D(*d);
        for (const auto& i : S.Registros60I.Itens()) Linha60I(*i);
    }
}

void TGeradorSintegra::Registros60R()
{
    for (const auto& p : S.Registros60R.Itens()) {
        const TRegistro60R& r = *p;
        GravarLinha(QByteArray("60R") + ZerosCorte(r.MesAno, 6) + Texto(r.Codigo, 14) +
                        Valor(r.Quantidade, 13, 3, "60R", "Quantidade") + Valor(r.Valor, 16, 2, "60R", "Valor") +
                        Valor(r.BaseDeCalculo, 16, 2, "60R", "BaseDeCalculo") + TextoDigitos(r.StAliquota, 4) +
                        Brancos(54),
                    "60");
    }
}

void TGeradorSintegra::Registros61()
{
    for (const auto& p : S.Registros61.Itens()) {
        const TRegistro61& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "61", campo); };
        GravarLinha(QByteArray("61") + Brancos(28) + Data(r.Emissao) + Zeros(r.Modelo, 2) + Texto(r.Serie, 3) +
                        Texto(r.SubSerie, 2) + InteiroUltimosSeis(r.NumOrdemInicial) +
                        InteiroUltimosSeis(r.NumOrdemFinal) + V(r.Valor, 13, "Valor") +
                        V(r.BaseDeCalculo, 13, "BaseDeCalculo") + V(r.ValorIcms, 12, "ValorIcms") +
                        V(r.Isentas, 13, "Isentas") + V(r.Outras, 13, "Outras") + V(r.Aliquota, 4, "Aliquota") +
                        Brancos(1),
                    "61");
    }
}

void TGeradorSintegra::Registros61R()
{
    for (const auto& p : S.Registros61R.Itens()) {
        const TRegistro61R& r = *p;
        GravarLinha(QByteArray("61R") + ZerosCorte(r.MesAno, 6) + Texto(r.Codigo, 14) +
                        Valor(r.Quantidade, 13, 3, "61R", "Quantidade") + Valor(r.Valor, 16, 2, "61R", "Valor") +
                        Valor(r.BaseDeCalculo, 16, 2, "61R", "BaseDeCalculo") +
                        Valor(r.Aliquota, 4, 2, "61R", "Aliquota") + Brancos(54),
                    "61");
    }
}

// ---- Transport, inventory, product, communication and export records ----

void TGeradorSintegra::Registros70()
{
    OrdenarPorData(S.Registros70, &TRegistro70::DataDocumento);
    for (const auto& p : S.Registros70.Itens()) {
        const TRegistro70& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "70", campo); };
        GravarLinha(QByteArray("70") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                        Data(r.DataDocumento) + Texto(r.UF, 2) + Zeros(r.Modelo, 2) + Texto(r.Serie, 1) +
                        Texto(r.SubSerie, 2) + UltimosSeis(r.NumeroDocumento) + TextoDigitos(r.CFOP, 4) +
                        V(r.ValorTotal, 13, "ValorTotal") + V(r.BaseDeCalculo, 14, "BaseDeCalculo") +
                        V(r.ValorIcms, 14, "ValorIcms") + V(r.Isentas, 14, "Isentas") + V(r.Outras, 14, "Outras") +
                        Zeros(r.Modalidade, 1) + Texto(r.Situacao, 1),
                    "70");
    }
}

void TGeradorSintegra::Registros71()
{
    OrdenarPorData(S.Registros71, &TRegistro71::DataDocumento);
    for (const auto& p : S.Registros71.Itens()) {
        const TRegistro71& r = *p;
        GravarLinha(QByteArray("71") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                        Data(r.DataDocumento) + Texto(r.UF, 2) + Zeros(r.Modelo, 2) + Texto(r.Serie, 1) +
                        Texto(r.SubSerie, 2) + UltimosSeis(r.NumeroDocumento) + Texto(r.UFNF, 2) +
                        Digitos(r.CnpjNF, 14) + TextoDigitos(r.InscricaoNF, 14) + Data(r.DataNF) +
                        Zeros(r.ModeloNF, 2) + Texto(r.SerieNF, 3) + Zeros(r.NumeroNF, 6) +
                        Valor(r.ValorNF, 14, 2, "71", "ValorNF") + Brancos(12),
                    "71");
    }
}

void TGeradorSintegra::Registros74()
{
    for (const auto& p : S.Registros74.Itens()) {
        const TRegistro74& r = *p;
        GravarLinha(QByteArray("74") + Data(r.DataInventario) + Texto(r.Codigo, 14) +
                        Valor(r.Quantidade, 13, 3, "74", "Quantidade") +
                        Valor(r.ValorProduto, 13, 2, "74", "ValorProduto") + Ansi(r.CodigoPosse) +
                        Zeros(r.CnpjPossuidor, 14) + Texto(r.InscricaoPossuidor, 14) + Texto(r.UFPossuidor, 2) +
                        Brancos(45),
                    "74");
    }
}

void TGeradorSintegra::Registros75()
{
    Ordenar(S.Registros75, [](const TRegistro75& a, const TRegistro75& b) { return a.Codigo < b.Codigo; });
    for (const auto& p : S.Registros75.Itens()) {
        const TRegistro75& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "75", campo); };
        GravarLinha(QByteArray("75") + Data(r.DataInicial) + Data(r.DataFinal) + Texto(r.Codigo, 14) +
                        Texto(r.NCM, 8) + TextoAparado(r.Descricao, 53) + Texto(r.Unidade, 6) +
                        V(r.AliquotaIpi, 5, "AliquotaIpi") + V(r.AliquotaIcms, 4, "AliquotaIcms") +
                        V(r.Reducao, 5, "Reducao") + V(r.BaseST, 13, "BaseST"),
                    "75");
    }
}

void TGeradorSintegra::Registros76()
{
    for (const auto& p : S.Registros76.Itens()) {
        const TRegistro76& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "76", campo); };
        GravarLinha(QByteArray("76") + Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) + Inteiro(r.Modelo, 2) +
                        Texto(r.Serie, 2) + Texto(r.SubSerie, 2) + Inteiro(r.NumeroDocumento, 10) +
                        TextoDigitos(r.CFOP, 4) + QByteArray::number(r.TipoReceita) + Data(r.DataDocumento) +
                        Texto(r.UF, 2) + V(r.ValorTotal, 13, "ValorTotal") + V(r.BaseDeCalculo, 13, "BaseDeCalculo") +
                        V(r.ValorIcms, 12, "ValorIcms") + V(r.Isentas, 12, "Isentas") + V(r.Outras, 12, "Outras") +
                        Inteiro(r.Aliquota, 2) + Texto(r.Situacao, 1),
                    "76");
    }
}

void TGeradorSintegra::Registros77()
{
    for (const auto& p : S.Registros77.Itens()) {
        const TRegistro77& r = *p;
        auto V = [](double v, const char* campo) { return Valor(v, 12, 2, "77", campo); };
        GravarLinha(QByteArray("77") + Digitos(r.CPFCNPJ, 14) + Inteiro(r.Modelo, 2) + Texto(r.Serie, 2) +
                        Texto(r.SubSerie, 2) + Inteiro(r.NumeroDocumento, 10) + TextoDigitos(r.CFOP, 4) +
                        QByteArray::number(r.TipoReceita) + Inteiro(r.NumeroItem, 3) + Texto(r.Codigo, 11) +
                        Valor(r.Quantidade, 13, 3, "77", "Quantidade") + V(r.ValorServico, "ValorServico") +
                        V(r.ValorDesconto, "ValorDesconto") + V(r.BaseDeCalculo, "BaseDeCalculo") +
                        Inteiro(r.Aliquota, 2) + Digitos(r.CnpjMF, 14) + Inteiro(r.NumeroTerminal, 10),
                    "77");
    }
}

void TGeradorSintegra::Registros85()
{
    // Registration and bill-of-lading dates may be absent: eight zeros then.
    auto DataOuZeros = [](const QDateTime& d) { return Dia(d) > 0 ? Data(d) : QByteArray(8, '0'); };
    for (const auto& p : S.Registros85.Itens()) {
        const TRegistro85& r = *p;
        GravarLinha(QByteArray("85") + Digitos(r.Declaracao, 11) + Data(r.DataDeclaracao) +
                        Texto(r.NaturezaExportacao, 1) + Texto(r.RegistroExportacao, 12) +
                        DataOuZeros(r.DataRegistro) + Texto(r.Conhecimento, 16) + DataOuZeros(r.DataConhecimento) +
                        Digitos(r.TipoConhecimento, 2) + Digitos(r.Pais, 4) + QByteArray(8, '0') +
                        Data(r.DataAverbacao) + Zeros(r.NumeroNotaFiscal, 6) + Data(r.DataNotaFiscal) +
                        Zeros(r.Modelo, 2) + Texto(r.Serie, 3) + Brancos(19),
                    "85");
    }
}

void TGeradorSintegra::Registros86()
{
    OrdenarPorData(S.Registros86, &TRegistro86::DataRegistro);
    for (const auto& p : S.Registros86.Itens()) {
        const TRegistro86& r = *p;
        GravarLinha(QByteArray("86") + Texto(r.RegistroExportacao, 12) + Data(r.DataRegistro) +
                        Digitos(r.CPFCNPJ, 14) + TextoDigitos(r.Inscricao, 14) + Texto(r.UF, 2) +
                        Zeros(r.NumeroNotaFiscal, 6) + Data(r.DataDocumento) + Zeros(r.Modelo, 2) +
                        Texto(r.Serie, 3) + Texto(r.Codigo, 14) + Valor(r.Quantidade, 11, 3, "86", "Quantidade") +
                        Valor(r.ValorUnitario, 12, 2, "86", "ValorUnitario") +
                        Valor(r.ValorTotalProduto, 12, 2, "86", "ValorTotalProduto") + Texto(r.Relacionamento, 1) +
                        Brancos(5),
                    "86");
    }
}

// ---- Type-88 records ----

QByteArray VersaoEan(const TRegistro88Ean& r)
{
    switch (r.VersaoEan) {
    case 1: return "08";
    case 2: return "12";
    case 3: return "13";
    case 4: return "14";
    case 0:
        switch (Ansi(r.Codigo).size()) {
        case 8: return "08";
        case 12: return "12";
        case 14: return "14";
        default: return "13";
        }
    default: return {}; // unknown version: the line comes out short and is refused
    }
}

void TGeradorSintegra::Registros88()
{
    if (S.Informa88EAN) {
        for (const auto& p : S.Registros88Ean.Itens()) {
            const TRegistro88Ean& r = *p;
            GravarLinha(QByteArray("88EAN") + VersaoEan(r) +
                            TBStrZero(QByteArray::number(static_cast<qlonglong>(r.CodigoEan)), 14) +
                            Texto(r.Descricao, 53) + Texto(r.Unidade, 6) + Texto(r.Codigo, 14) + Brancos(32),
                        "88");
        }
    }
    if (!TrimCtrl(S.Registro88EC.Nome).isEmpty()) {
        const TRegistro88EC& r = S.Registro88EC;
        GravarLinha(QByteArray("88EC") + Texto(r.Nome, 39) + TextoDigitos(r.CPF, 11) + Texto(r.CRC, 10) +
                        Texto(r.Telefone, 11) + Texto(r.Email, 50) + QByteArray::number(r.Indicador),
                    "88");
    }
    if (!TrimCtrl(S.Registro88SF.Nome).isEmpty()) {
        const TRegistro88SF& r = S.Registro88SF;
        GravarLinha(QByteArray("88SF") + Texto(r.Nome, 35) + TextoDigitos(r.CNPJ, 14) + TextoDigitos(r.CPF, 11) +
                        Texto(r.Telefone, 11) + Texto(r.Email, 50) + QByteArray::number(r.Indicador),
                    "88");
    }
    if (S.Informa88SME)
        GravarLinha(QByteArray("88SME") + Digitos(S.Registro10.CNPJ, 14) +
                        Texto(QStringLiteral("Sem Movimento de Entradas"), 34) + Brancos(73),
                    "88");
    if (S.Informa88SMS)
        GravarLinha(QByteArray("88SMS") + Digitos(S.Registro10.CNPJ, 14) +
                        Texto(QStringLiteral("Sem Movimento de Saídas"), 34) + Brancos(73),
                    "88");
    if (S.Informa88C) {
        for (const auto& p : S.Registros88C.Itens()) {
            const TRegistro88C& r = *p;
            auto V = [](double v, const char* campo) { return Valor(v, 12, 2, "88C", campo); };
            GravarLinha(QByteArray("88C") + Digitos(r.CNPJ, 14) + Zeros(r.Modelo, 2) + Texto(r.Serie, 3) +
                            UltimosSeis(r.NumeroDocumento) + TextoDigitos(r.CFOP, 4) + Inteiro(r.NumeroItem, 3) +
                            Texto(r.Codigo, 14) + Valor(r.Quantidade, 11, 3, "88C", "Quantidade") +
                            V(r.Valor1, "Valor1") + V(r.Valor2, "Valor2") + V(r.Valor3, "Valor3") +
                            V(r.Valor4, "Valor4") + V(r.Valor5, "Valor5") + Brancos(6),
                        "88");
        }
        for (const auto& p : S.Registros88D.Itens()) {
            const TRegistro88D& r = *p;
            GravarLinha(QByteArray("88D") + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) + Texto(r.UF, 2) +
                            Zeros(r.Modelo, 2) + Texto(r.Serie, 3) + UltimosSeis(r.NumeroDocumento) +
                            Texto(r.Indicador, 1) + Data(r.Data1) + Data(r.Data2) + Digitos(r.Cnpj1, 14) +
                            Texto(r.UF1, 2) + TextoDigitos(r.Inscricao1, 14) + Digitos(r.Cnpj2, 14) +
                            Texto(r.UF2, 2) + TextoDigitos(r.Inscricao2, 14) + Brancos(5),
                        "88");
        }
        for (const auto& p : S.Registros88E.Itens()) {
            const TRegistro88E& r = *p;
            GravarLinha(QByteArray("88E") + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                            Texto(r.Codigo1, 14) + Texto(r.Codigo2, 14) + Brancos(67),
                        "88");
        }
        for (const auto& p : S.Registros88T.Itens()) {
            const TRegistro88T& r = *p;
            GravarLinha(QByteArray("88T") + Digitos(r.CNPJ, 14) + Data(r.DataDocumento) + Texto(r.UF, 2) +
                            Zeros(r.Modelo, 2) + Texto(r.Serie, 3) + UltimosSeis(r.NumeroDocumento) +
                            Texto(r.Indicador1, 1) + Texto(r.Indicador2, 1) + Digitos(r.Cnpj2, 14) +
                            Texto(r.UF2, 2) + TextoDigitos(r.Inscricao2, 14) + Inteiro(r.Indicador3, 1) +
                            Texto(r.Codigo1, 7) + Texto(r.UFCodigo1, 2) + Texto(r.Codigo2, 7) +
                            Texto(r.UFCodigo2, 2) + Texto(r.Codigo3, 7) + Texto(r.UFCodigo3, 2) + Brancos(28),
                        "88");
        }
    }
    if (S.InformaSapiMG) {
        for (const auto& p : S.Registros88SP02.Itens()) {
            const TRegistro88SP02& r = *p;
            GravarLinha(QByteArray("88SP02") + Data(r.Data) + Texto(r.Codigo, 14) + Texto(r.Descricao, 53) +
                            Texto(r.Unidade, 6) + Valor(r.Quantidade, 13, 3, "88SP02", "Quantidade") +
                            Valor(r.Valor1, 13, 2, "88SP02", "Valor1") + Valor(r.Valor2, 13, 2, "88SP02", "Valor2") +
                            Texto(r.Indicador, 1) + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                            Texto(r.UF, 2),
                        "88", true);
        }
        for (const auto& p : S.Registros88SP03.Itens()) {
            const TRegistro88SP03& r = *p;
            auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "88SP03", campo); };
            GravarLinha(QByteArray("88SP03") + Digitos(r.CNPJ, 14) + TextoDigitos(r.Inscricao, 14) +
                            Data(r.DataDocumento) + Texto(r.UF, 2) + Texto(r.Modelo, 2) + Texto(r.Serie, 3) +
                            Zeros(r.NumeroDocumento, 6) + Texto(r.CFOP, 4) + Texto(r.Emitente, 1) +
                            V(r.Valor1, 13, "Valor1") + V(r.Valor2, 13, "Valor2") + V(r.Valor3, 13, "Valor3") +
                            V(r.Valor4, 13, "Valor4") + V(r.Valor5, 13, "Valor5") + V(r.Aliquota1, 4, "Aliquota1") +
                            Texto(r.Indicador1, 1) + Texto(r.Indicador2, 1) + V(r.Aliquota2, 4, "Aliquota2") +
                            Data(r.Data2) + Texto(r.Indicador3, 1),
                        "88", true);
        }
    }
    for (const auto& p : S.Registros88STES.Itens()) {
        const TRegistro88STES& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "88STES", campo); };
        GravarLinha(QByteArray("88STES") + Digitos(r.CNPJ, 14) + Data(r.DataInventario) + Zeros(r.Codigo, 14) +
                        V(r.Quantidade, 13, "Quantidade") + V(r.Valor1, 12, "Valor1") + V(r.Valor2, 12, "Valor2"),
                    "88", true);
    }
    for (const auto& p : S.Registros88STITNF.Itens()) {
        const TRegistro88STITNF& r = *p;
        auto V = [](double v, int n, const char* campo) { return Valor(v, n, 2, "88STITNF", campo); };
        GravarLinha(QByteArray("88STITNF") + Digitos(r.CNPJ, 14) + Texto(r.Modelo, 2) + Texto(r.Serie, 3) +
                        Zeros(r.NumeroDocumento, 9) + Texto(r.CFOP, 4) + Texto(r.CST, 3) +
                        InteiroZeros(r.NumeroItem, 3) + Data(r.DataDocumento) + Zeros(r.Codigo, 60) +
                        V(r.Quantidade, 11, "Quantidade") + V(r.Valor1, 12, "Valor1") + V(r.Valor2, 12, "Valor2") +
                        V(r.Valor3, 12, "Valor3") + V(r.Valor4, 12, "Valor4") + V(r.Aliquota2, 4, "Aliquota2") +
                        V(r.Aliquota1, 4, "Aliquota1") + V(r.Valor5, 12, "Valor5") + Digitos(r.ChaveNFe, 44),
                    "88", true);
    }
}

// ---- Record 90 ----

void TGeradorSintegra::Registro90()
{
    // Counts come from the lines actually written. Nine pairs fit in one line; more spill over to
    // further type-90 lines, and the last line always carries the total ("99").
    const QByteArray inicio = QByteArray("90") + Digitos(S.Registro10.CNPJ, 14) + TextoDigitos(S.Registro10.Inscricao, 14);
    std::vector<QByteArray> pares;
    for (const char* tipo : kTiposTotalizados) {
        const auto it = FPorTipo.find(QByteArray(tipo));
        if (it != FPorTipo.end() && it->second > 0)
            pares.push_back(QByteArray(tipo) + InteiroZeros(it->second, 8));
    }
    const int linhasPares = static_cast<int>((pares.size() + kParesPorLinha - 1) / kParesPorLinha);
    const int linhas90 = linhasPares + 1;

    auto fechar = [&](QByteArray linha) {
        if (linha.size() < kLargura - 1)
            linha += Brancos(kLargura - 1 - static_cast<int>(linha.size()));
        return linha + QByteArray::number(linhas90);
    };
    for (int l = 0; l < linhasPares; ++l) {
        QByteArray linha = inicio;
        for (std::size_t i = std::size_t(l) * kParesPorLinha;
             i < pares.size() && i < std::size_t(l + 1) * kParesPorLinha; ++i)
            linha += pares[i];
        GravarLinha(fechar(linha), nullptr);
    }
    // The lines written so far, plus every type-90 line.
    const int total = FTotal + linhas90 - linhasPares;
    GravarLinha(fechar(inicio + "99" + InteiroZeros(total, 8)), nullptr);
}

} // namespace

TDODaSintegra::TDODaSintegra() = default;

TDODaSintegra::~TDODaSintegra()
{
    LimparRegistros();
}

void TDODaSintegra::LimparRegistros()
{
    // 60M first: it frees the details attached to it.
    Registros50.Clear();
    Registros51.Clear();
    Registros53.Clear();
    Registros54.Clear();
    Registros55.Clear();
    Registros56.Clear();
    Registros60M.Clear();
    Registros60A.Clear();
    Registros60D.Clear();
    Registros60I.Clear();
    Registros60R.Clear();
    Registros61.Clear();
    Registros61R.Clear();
    Registros70.Clear();
    Registros71.Clear();
    Registros74.Clear();
    Registros75.Clear();
    Registros76.Clear();
    Registros77.Clear();
    Registros85.Clear();
    Registros86.Clear();
    Registros88Ean.Clear();
    Registros88C.Clear();
    Registros88D.Clear();
    Registros88E.Clear();
    Registros88T.Clear();
    Registros88SP02.Clear();
    Registros88SP03.Clear();
    Registros88STES.Clear();
    Registros88STITNF.Clear();
}

void TDODaSintegra::GerarArquivo()
{
    if (TrimCtrl(FileName).isEmpty())
        throw EDODaSintegraException(QStringLiteral("Informe um nome de arquivo!"));

    QSaveFile arquivo(FileName);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EDODaSintegraException(
            QStringLiteral("Erro ao criar o arquivo %1: %2").arg(FileName, arquivo.errorString()));

    // From here on the lists are emptied whatever happens; the file is put in place only on success.
    struct TLimpeza {
        TDODaSintegra& S;
        ~TLimpeza() { S.LimparRegistros(); }
    } limpeza{*this};

    try {
        TGeradorSintegra(*this, arquivo).Gerar();
    } catch (...) {
        arquivo.cancelWriting();
        throw;
    }
    if (!arquivo.commit())
        throw EDODaSintegraException(
            QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(FileName, arquivo.errorString()));
}

} // namespace doda
