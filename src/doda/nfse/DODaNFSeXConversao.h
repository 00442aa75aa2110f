#pragma once
// Code conversions and text helpers of the NFS-e documents: municipality codes (IBGE <-> the
// federal revenue's four-digit TOM code), country and currency codes, the service-code table and
// the helpers the providers use on the texts they exchange. The enumerations and their text codes
// are in DODaNFSeXEnumeracoes.h, included here.
//
// Everything here is a pure function over constant data (the service table aside, which reads the
// files it is told to); any thread may call it.
#include "doda/nfse/DODaNFSeXEnumeracoes.h"
#include "platform/base/IniFile.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <span>

namespace doda {

// ---------------------------------------------------------------------------------------------
// Municipality codes

// One municipality's IBGE code and its federal four-digit (TOM) code.
struct TMunicipioTOM {
    std::int32_t CodIBGE;
    std::int16_t CodTOM;
};

// Every municipality code pair, sorted by IBGE code (the table both conversions read).
std::span<const TMunicipioTOM> TabelaMunicipiosTOM();

// The TOM code of an IBGE municipality code as four digits ("0921"). A code without a
// municipality gives its own decimal text when it is 1 to 9999 ("97"), otherwise the empty text.
QString CodIBGEToCodTOM(int codIBGE);
// The IBGE code (seven digits) of a TOM code given as text, or "-1" when no municipality has it.
// Only decimal digits are read, after optional leading blanks or tabs and an optional "+"
// ("921", "0921", " +921"); any other text, a value above 9997 and a text longer than 255
// characters give "-1".
QString CodTOMToCodIBGE(const QString& codTOM);
// The same conversions under the names some providers use.
QString CodIBGEToCodFederal(int codIBGE);
QString CodFederalToCodIBGE(const QString& codFederal);

// ---------------------------------------------------------------------------------------------
// Country and currency codes (central-bank codes, ISO 3166-1, ISO 4217)

// The ISO 3166-1 alpha-2 code of a central-bank country code; the empty text when unknown.
QString CodigoPaisToSiglaISO2(int codigoPais);
// The central-bank country code of an alpha-2 code (compared exactly, capitals); 0 when unknown.
int SiglaISO2ToCodigoPais(const QString& sigla);
// The ISO 3166-1 numeric code of a central-bank country code; 0 when unknown.
int CodigoPaisToCodigoISO(int codigoPais);
// The central-bank country code of an ISO 3166-1 numeric code; 0 when unknown.
int CodigoISOToCodigoPais(int codigoISO);
// The ISO 4217 numeric code of a central-bank currency code; 0 when unknown.
int CodigoMoedaToCodigoISO(int codigoMoeda);

// ---------------------------------------------------------------------------------------------
// Service descriptions

// The description of a service code from the file "TabServicos.txt" in the program's folder:
// the first line that contains the code, without the code's first occurrence, trimmed. The empty
// text for an empty code, a missing or oversized file or no such line.
QString ObterDescricaoServico(const QString& codigo);

// The service-code table (INI: one section per code's digits, key "Descricao", Windows-1252).
// Loaded once: the external table when its path names a file with content, else the table built
// into the program. An external table larger than kTamanhoMaximo is refused and gives no
// descriptions at all.
class TNFSeTabServicos {
public:
    static constexpr qint64 kTamanhoMaximo = 4 * 1024 * 1024;

    explicit TNFSeTabServicos(const QString& iniTabServicos = QString());

    // The description of a code ("01.01" reads section 0101); with tabServicosExt the file
    // "TabServicos.txt" answers instead (ObterDescricaoServico).
    QString Descricao(const QString& codigo, bool tabServicosExt = false) const;

private:
    platform::TMemIniFile FTabela;
};

// ---------------------------------------------------------------------------------------------
// Text helpers

// The content of the first element named tag in the text, or the whole element with its tags when
// manterTags; the empty text when it is missing or never closed. The name must be whole: "Numero"
// does not match "<NumeroLote". With tentarPrefixo an element written with a namespace prefix
// ("<ns2:tag>") is found too.
QString ExtrairConteudoTag(const QString& xml, const QString& tag, bool manterTags, bool tentarPrefixo);

// The long name of an NFS-e file: state code (2 digits), issue year and month ("YYMM"), the tax
// number as given, model (2 digits) and number (15 digits), zero-padded on the left.
QString MontarNomeLongoNFSe(int codUF, const QString& cnpj, int modelo, const QDateTime& dataEmissao,
                            std::int64_t numero);

} // namespace doda
