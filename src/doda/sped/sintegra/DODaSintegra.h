#pragma once
// The Sintegra file (Convênio ICMS 57/95): fixed-width lines of 126 positions, records 10 to 88,
// closed by the totals record 90.
//
// The caller fills Registro10, Registro11, the single type-88 records and the record lists
// (handing each new record to the list's Add, which takes ownership), sets FileName and calls
// GerarArquivo. Texts are written as single-byte Windows-1252. After a generation that opened
// the file every list is empty; the single records keep their values.
#include "doda/common/DODaException.h"
#include "platform/base/Exceptions.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace doda {

// Every failure of the Sintegra writer (message in Portuguese).
class EDODaSintegraException : public doda::EDODaException {
public:
    explicit EDODaSintegraException(const QString& message) : doda::EDODaException(message) {}
};

enum class TVersaoValidador : std::uint8_t { vv523, vv524 };

// An owning list of records: Add takes the record, Items gives it back by index.
template <class T>
class TRegistrosSintegra {
public:
    TRegistrosSintegra() = default;
    TRegistrosSintegra(const TRegistrosSintegra&) = delete;
    TRegistrosSintegra& operator=(const TRegistrosSintegra&) = delete;

    // Appends the record and returns its index (-1 for a null record, which is ignored).
    int Add(std::unique_ptr<T> registro)
    {
        if (!registro)
            return -1;
        FItens.push_back(std::move(registro));
        return Count() - 1;
    }
    T* Items(int index) const { return FItens.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

    // The writer's access for sorting and for moving details to their 60M.
    std::vector<std::unique_ptr<T>>& Itens() { return FItens; }
    const std::vector<std::unique_ptr<T>>& Itens() const { return FItens; }

protected:
    std::vector<std::unique_ptr<T>> FItens;
};

// A list that keeps one record per product code (exact, case-sensitive): adding a code already
// present discards the new record and returns the index of the one held.
template <class T>
class TRegistrosPorCodigo : public TRegistrosSintegra<T> {
public:
    int Add(std::unique_ptr<T> registro)
    {
        if (!registro)
            return -1;
        for (int i = 0; i < this->Count(); ++i)
            if (this->FItens[static_cast<std::size_t>(i)]->Codigo == registro->Codigo)
                return i;
        return TRegistrosSintegra<T>::Add(std::move(registro));
    }
};

// ---- Header and document records ----

struct TRegistro10 {
    QString CNPJ, CodigoConvenio, FinalidadeArquivo, NaturezaInformacoes, RazaoSocial, Inscricao, Cidade;
    QDateTime DataFinal, DataInicial;
    QString Fax, Estado;
};

struct TRegistro11 {
    QString Responsavel, Bairro, CEP, Numero, Complemento, Endereco, Telefone;
};

struct TRegistro54 {
    double Aliquota = 0, BaseST = 0, BaseDeCalculo = 0, Quantidade = 0, ValorDescontoDespesa = 0, ValorIpi = 0,
           Valor = 0;
    std::int32_t NumeroItem = 0;
    QString CST, Codigo, CFOP;
    QString Descricao; // not written; used by the caller for record 75
    QString CPFCNPJ, NumeroDocumento, Modelo, Serie;
};
using TRegistros54 = TRegistrosSintegra<TRegistro54>;

struct TRegistro56 {
    QString CNPJ, Modelo, Serie, NumeroDocumento, CFOP, CST;
    std::int32_t NumeroItem = 0;
    QString Codigo, TipoOperacao, CnpjConcessionaria;
    double AliquotaIpi = 0;
    QString Chassi;
};
using TRegistros56 = TRegistrosSintegra<TRegistro56>;

struct TRegistro50 {
    double Outras = 0;
    QString Situacao;
    double Aliquota = 0, Isentas = 0, ValorIcms = 0, ValorContabil = 0, BaseDeCalculo = 0;
    QString EmissorDocumento, CFOP, Inscricao, UF, Serie, CPFCNPJ, Modelo, NumeroDocumento;
    QDateTime DataDocumento;
    // Not used by the file writer: items come from the component's own lists.
    TRegistros54 Registros54;
    TRegistros56 Registros56;
};
using TRegistros50 = TRegistrosSintegra<TRegistro50>;

struct TRegistro51 {
    double ValorIpi = 0, ValorContabil = 0;
    QString Serie;
    QDateTime DataDocumento;
    QString CPFCNPJ, CFOP, NumeroDocumento, Inscricao, Situacao;
    double ValorIsentas = 0, ValorOutras = 0;
    QString UF;
};
using TRegistros51 = TRegistrosSintegra<TRegistro51>;

struct TRegistro53 {
    QString Serie;
    QDateTime DataDocumento;
    QString CPFCNPJ, CFOP, NumeroDocumento, Inscricao, Situacao, UF, CodigoAntecipacao;
    double BaseST = 0;
    QString Modelo, Emitente;
    double Despesas = 0, IcmsRetido = 0;
};
using TRegistros53 = TRegistrosSintegra<TRegistro53>;

struct TRegistro55 {
    double Valor = 0;
    std::int32_t Agencia = 0, Banco = 0;
    QString NumeroConvenio, Inscricao, MesAno, CNPJ, UF, UFFavorecida, NumeroGNRE;
    QDateTime DataPagamento, Vencimento;
};
using TRegistros55 = TRegistrosSintegra<TRegistro55>;

// ---- Cash-register and consumer-sale records ----

struct TRegistro60A {
    QString NumSerie, StAliquota;
    QDateTime Emissao;
    double Valor = 0;
};
using TRegistros60A = TRegistrosSintegra<TRegistro60A>;

struct TRegistro60D {
    QString NumSerie, StAliquota;
    QDateTime Emissao;
    double Valor = 0;
    QString Codigo;
    double ValorIcms = 0, Quantidade = 0, BaseDeCalculo = 0;
};
using TRegistros60D = TRegistrosSintegra<TRegistro60D>;

struct TRegistro60I {
    QString NumSerie, StAliquota;
    QDateTime Emissao;
    double Valor = 0;
    QString Codigo;
    double ValorIcms = 0, Quantidade = 0, BaseDeCalculo = 0;
    std::int32_t NumeroItem = 0;
    QString Cupom, ModeloDoc;
};
using TRegistros60I = TRegistrosSintegra<TRegistro60I>;

struct TRegistro60M {
    std::int32_t CRO = 0, NumOrdem = 0;
    double VendaBruta = 0;
    QString ModeloDoc;
    double ValorGT = 0;
    std::int32_t CRZ = 0, CooFinal = 0, CooInicial = 0;
    QString NumSerie;
    QDateTime Emissao;
    // Filled by GerarArquivo under vv524 with the details of this register and day.
    TRegistros60A Registros60A;
    TRegistros60D Registros60D;
    TRegistros60I Registros60I;
};
using TRegistros60M = TRegistrosSintegra<TRegistro60M>;

struct TRegistro60R {
    double BaseDeCalculo = 0, Valor = 0, Quantidade = 0;
    QString MesAno, Codigo, StAliquota;
};
using TRegistros60R = TRegistrosSintegra<TRegistro60R>;

struct TRegistro61 {
    QDateTime Emissao;
    double Valor = 0, ValorIcms = 0, Outras = 0, BaseDeCalculo = 0, Isentas = 0;
    std::int32_t NumOrdemInicial = 0, NumOrdemFinal = 0;
    QString Modelo, SubSerie, Serie;
    double Aliquota = 0;
};
using TRegistros61 = TRegistrosSintegra<TRegistro61>;

struct TRegistro61R {
    double Aliquota = 0, Valor = 0, Quantidade = 0;
    QString MesAno, Codigo;
    double BaseDeCalculo = 0;
};
using TRegistros61R = TRegistrosSintegra<TRegistro61R>;

// ---- Transport, inventory, product, communication and export records ----

struct TRegistro70 {
    double ValorIcms = 0, ValorTotal = 0;
    QString UF;
    double Isentas = 0;
    QString SubSerie, Serie;
    QDateTime DataDocumento;
    QString Modelo, CPFCNPJ, CFOP, NumeroDocumento, Inscricao, Situacao;
    double Outras = 0, BaseDeCalculo = 0;
    QString Modalidade;
};
using TRegistros70 = TRegistrosSintegra<TRegistro70>;

struct TRegistro71 {
    QString CPFCNPJ, Inscricao;
    QDateTime DataDocumento;
    QString Modelo, Serie, SubSerie, NumeroDocumento, UF, UFNF, CnpjNF, InscricaoNF;
    QDateTime DataNF;
    QString ModeloNF, SerieNF, NumeroNF;
    double ValorNF = 0;
};
using TRegistros71 = TRegistrosSintegra<TRegistro71>;

struct TRegistro74 {
    double ValorProduto = 0;
    QString CodigoPosse, InscricaoPossuidor, Codigo, CnpjPossuidor, UFPossuidor;
    QDateTime DataInventario;
    double Quantidade = 0;
};
using TRegistros74 = TRegistrosPorCodigo<TRegistro74>;

struct TRegistro75 {
    QString Codigo, Descricao;
    double Reducao = 0, BaseST = 0, AliquotaIpi = 0;
    QString NCM, Unidade;
    double AliquotaIcms = 0;
    QDateTime DataFinal, DataInicial;
};
using TRegistros75 = TRegistrosPorCodigo<TRegistro75>;

struct TRegistro76 {
    double Isentas = 0, ValorTotal = 0, ValorIcms = 0, BaseDeCalculo = 0, Outras = 0;
    std::int32_t Modelo = 0, NumeroDocumento = 0;
    QString Situacao, Inscricao, SubSerie, UF, Serie, CFOP, CPFCNPJ;
    QDateTime DataDocumento;
    std::uint8_t TipoReceita = 0;
    std::int32_t Aliquota = 0;
};
using TRegistros76 = TRegistrosSintegra<TRegistro76>;

struct TRegistro77 {
    double Quantidade = 0, ValorServico = 0, ValorDesconto = 0, BaseDeCalculo = 0;
    std::int32_t Modelo = 0, NumeroDocumento = 0, NumeroTerminal = 0, NumeroItem = 0, Aliquota = 0;
    QString CnpjMF, CFOP, Codigo, SubSerie, CPFCNPJ, Serie;
    std::uint8_t TipoReceita = 0;
};
using TRegistros77 = TRegistrosSintegra<TRegistro77>;

struct TRegistro85 {
    QString Declaracao;
    QDateTime DataDeclaracao;
    QString NaturezaExportacao, RegistroExportacao;
    QDateTime DataRegistro;
    QString Conhecimento;
    QDateTime DataConhecimento;
    QString TipoConhecimento, Pais;
    QDateTime DataAverbacao;
    QString NumeroNotaFiscal;
    QDateTime DataNotaFiscal;
    QString Modelo, Serie;
};
using TRegistros85 = TRegistrosSintegra<TRegistro85>;

struct TRegistro86 {
    QString RegistroExportacao;
    QDateTime DataRegistro;
    QString CPFCNPJ, Inscricao, UF, NumeroNotaFiscal;
    QDateTime DataDocumento;
    QString Modelo, Serie, Codigo;
    double Quantidade = 0, ValorUnitario = 0, ValorTotalProduto = 0;
    QString Relacionamento;
};
using TRegistros86 = TRegistrosSintegra<TRegistro86>;

// ---- Type-88 records ----

struct TRegistro88Ean {
    QString Codigo, Unidade, Descricao;
    std::int64_t CodigoEan = 0;
    std::uint8_t VersaoEan = 0; // 0 automatic, 1 EAN-8, 2 EAN-12, 3 EAN-13, 4 EAN-14
};
using TRegistros88Ean = TRegistrosSintegra<TRegistro88Ean>;

struct TRegistro88EC {
    std::int32_t Indicador = 0;
    QString CRC, CPF, Email, Nome, Telefone;
};

struct TRegistro88SF {
    std::int32_t Indicador = 0;
    QString CNPJ, Email, Telefone, Nome, CPF;
};

struct TRegistro88C {
    QString CNPJ, Modelo, Serie, NumeroDocumento, CFOP;
    std::int32_t NumeroItem = 0;
    QString Codigo;
    double Quantidade = 0, Valor1 = 0, Valor2 = 0, Valor3 = 0, Valor4 = 0, Valor5 = 0;
};
using TRegistros88C = TRegistrosSintegra<TRegistro88C>;

struct TRegistro88D {
    QString CNPJ, Inscricao, UF, Modelo, Serie, NumeroDocumento, Indicador;
    QDateTime Data1, Data2;
    QString Cnpj1, UF1, Inscricao1, Cnpj2, UF2, Inscricao2;
};
using TRegistros88D = TRegistrosSintegra<TRegistro88D>;

struct TRegistro88E {
    QString CNPJ, Inscricao, Codigo1, Codigo2;
};
using TRegistros88E = TRegistrosSintegra<TRegistro88E>;

struct TRegistro88T {
    QString CNPJ;
    QDateTime DataDocumento;
    QString UF, Modelo, Serie, NumeroDocumento, Indicador1, Indicador2, Cnpj2, UF2, Inscricao2;
    std::int32_t Indicador3 = 0;
    QString Codigo1, UFCodigo1, Codigo2, UFCodigo2, Codigo3, UFCodigo3;
};
using TRegistros88T = TRegistrosSintegra<TRegistro88T>;

struct TRegistro88SP02 {
    QDateTime Data;
    QString Codigo, Descricao, Unidade;
    double Quantidade = 0, Valor1 = 0, Valor2 = 0;
    QString Indicador, CNPJ, Inscricao, UF;
};
using TRegistros88SP02 = TRegistrosSintegra<TRegistro88SP02>;

struct TRegistro88SP03 {
    QString CNPJ, Inscricao;
    QDateTime DataDocumento;
    QString UF, Modelo, Serie, NumeroDocumento, CFOP, Emitente;
    double Valor1 = 0, Valor2 = 0, Valor3 = 0, Valor4 = 0, Valor5 = 0, Aliquota1 = 0;
    QString Indicador1, Indicador2;
    double Aliquota2 = 0;
    QDateTime Data2;
    QString Indicador3;
};
using TRegistros88SP03 = TRegistrosSintegra<TRegistro88SP03>;

struct TRegistro88STES {
    QString CNPJ;
    QDateTime DataInventario;
    QString Codigo;
    double Quantidade = 0, Valor1 = 0, Valor2 = 0;
};
using TRegistros88STES = TRegistrosSintegra<TRegistro88STES>;

struct TRegistro88STITNF {
    QString CNPJ, Modelo, Serie, NumeroDocumento, CFOP, CST;
    std::int32_t NumeroItem = 0;
    QDateTime DataDocumento;
    QString Codigo;
    double Quantidade = 0, Valor1 = 0, Valor2 = 0, Valor3 = 0, Valor4 = 0, Aliquota1 = 0, Aliquota2 = 0,
           Valor5 = 0;
    QString ChaveNFe;
};
using TRegistros88STITNF = TRegistrosSintegra<TRegistro88STITNF>;

// ---- The component ----

class TDODaSintegra {
public:
    TDODaSintegra();
    ~TDODaSintegra();
    TDODaSintegra(const TDODaSintegra&) = delete;
    TDODaSintegra& operator=(const TDODaSintegra&) = delete;

    QString FileName;
    TVersaoValidador VersaoValidador = TVersaoValidador::vv524;
    bool Informa88SME = false;
    bool Informa88SMS = false;
    bool Informa88EAN = false;
    bool Informa88C = false;
    bool InformaSapiMG = false;

    QString Versao() const { return QStringLiteral("0.9.0a"); }

    // Single records: kept from one generation to the next.
    TRegistro10 Registro10;
    TRegistro11 Registro11;
    TRegistro88EC Registro88EC;
    TRegistro88SF Registro88SF;

    // Record lists: emptied after every generation.
    TRegistros50 Registros50;
    TRegistros51 Registros51;
    TRegistros53 Registros53;
    TRegistros54 Registros54;
    TRegistros55 Registros55;
    TRegistros56 Registros56;
    TRegistros60M Registros60M;
    TRegistros60A Registros60A;
    TRegistros60D Registros60D;
    TRegistros60I Registros60I;
    TRegistros60R Registros60R;
    TRegistros61 Registros61;
    TRegistros61R Registros61R;
    TRegistros70 Registros70;
    TRegistros71 Registros71;
    TRegistros74 Registros74;
    TRegistros75 Registros75;
    TRegistros76 Registros76;
    TRegistros77 Registros77;
    TRegistros85 Registros85;
    TRegistros86 Registros86;
    TRegistros88Ean Registros88Ean;
    TRegistros88C Registros88C;
    TRegistros88D Registros88D;
    TRegistros88E Registros88E;
    TRegistros88T Registros88T;
    TRegistros88SP02 Registros88SP02;
    TRegistros88SP03 Registros88SP03;
    TRegistros88STES Registros88STES;
    TRegistros88STITNF Registros88STITNF;

    // Writes the file named by FileName. The file is written to a temporary file and put in place
    // only when every line was written, so a failed generation leaves no partial file (an
    // existing file of that name stays as it was). Raises EDODaSintegraException on every
    // failure. Once the file was opened, all lists are emptied whatever happens.
    void GerarArquivo();
    // Empties every record list (not the single records).
    void LimparRegistros();
};

} // namespace doda
