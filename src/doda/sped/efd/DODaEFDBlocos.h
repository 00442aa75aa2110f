#pragma once
// Enumerations shared by the SPED Fiscal (EFD ICMS/IPI) block writers, their layout codes, the
// base of the blocks' opening records, the owning register list and the component's exceptions.
#include "doda/common/DODaException.h"
#include "platform/base/Exceptions.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace doda {

class EDODaSPEDException : public doda::EDODaException {
public:
    explicit EDODaSPEDException(const QString& message) : doda::EDODaException(message) {}
};

class EDODaSPEDFiscalException : public EDODaSPEDException {
public:
    explicit EDODaSPEDFiscalException(const QString& message) : EDODaSPEDException(message) {}
};

// Layout version (COD_VER of 0000): the code is the ordinal plus 1 in three digits.
enum class TDODaVersaoLeiauteSPEDFiscal : std::uint8_t {
    vlVersao100, vlVersao101, vlVersao102, vlVersao103, vlVersao104, vlVersao105, vlVersao106,
    vlVersao107, vlVersao108, vlVersao109, vlVersao110, vlVersao111, vlVersao112, vlVersao113,
    vlVersao114, vlVersao115, vlVersao116, vlVersao117, vlVersao118, vlVersao119
};

// IND_MOV of the opening registers: 0 the block has data, 1 it has none.
enum class TDODaIndicadorMovimento : std::uint8_t { imComDados, imSemDados };

enum class TDODaIndEmit : std::uint8_t { edEmissaoPropria, edTerceiros };

enum class TDODaIndicadorOperacao : std::uint8_t { tpEntradaAquisicao, tpSaidaPrestacao };

enum class TDODaSituacaoDocumento : std::uint8_t {
    sdRegular, sdExtempRegular, sdCancelado, sdCanceladoExtemp, sdDoctoDenegado, sdDoctoNumInutilizada,
    sdFiscalCompl, sdExtempCompl, sdRegimeEspecNEsp
};

enum class TDODaPerfil : std::uint8_t { pfPerfilA, pfPerfilB, pfPerfilC, pfNenhum };

enum class TDODaIndTipoOperacaoST : std::uint8_t {
    toCombustiveisLubrificantes, toLeasingVeiculos, toRecusadeRecebimento
};

enum class TDODaTipoResiduo : std::uint8_t { trBagacodeCana, trDDG, trWDG, trDDGWDG };

enum class TDODaTipoMovimentoBem : std::uint8_t {
    mbcSI, mbcIM, mbcIA, mbcCI, mbcMC, mbcBA, mbcAT, mbcPE, mbcOT
};

// COD_MOT_RES of C176: ordinals 0 (not informed) to 6 and 9.
enum class TDODaMotivoRessarcimento : std::uint8_t {
    mrNenhum = 0, mrSaidaOutraUF = 1, mrSaidaIsenta = 2, mrPerdaDeterioracao = 3, mrRessarcimentoST = 4,
    mrOutros = 5, mrSaidaZonaFranca = 6, mrLegislacaoUF = 9
};

enum class TDODaIndicadorDeducao : std::uint8_t { indDed0, indDed1, indDed2, indDed9 };
enum class TDODaIndicadorProcesso : std::uint8_t { indProc0, indProc1, indProc2, indProc9 };
enum class TDODaIndicadorObrigacao : std::uint8_t { indObr0, indObr1, indObr2 };

// TP_LIGACAO and COD_GRUPO_TENSAO of C500: ordinal 0 is "not informed".
enum class TDODaTipoLigacao : std::uint8_t { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };
enum class TDODaGrupoTensao : std::uint8_t {
    gtNenhum, gt01, gt02, gt03, gt04, gt05, gt06, gt07, gt08, gt09, gt10, gt11, gt12, gt13, gt14
};

enum class TDODaFinalidadeEmissaoDocumentoEletronico : std::uint8_t {
    fedVazio, fedNormal, fedSubstituicao, fedNormalComAjuste
};
enum class TDODaIndicadorDestinatarioAcessante : std::uint8_t { idaContribuinte, idaNaoContribuinte, idaExterior };
enum class TDODaFinEmissaoFaturaEletronica : std::uint8_t {
    fefVazio, fefNormal, fefSubstituicao, fefNormalComAjuste
};

// --- codes of the layout ---
QString CodVerToStr(TDODaVersaoLeiauteSPEDFiscal value);
QString IndMovToStr(TDODaIndicadorMovimento value);
QString IndEmitToStr(TDODaIndEmit value);
QString IndOperToStr(TDODaIndicadorOperacao value);
QString CodSitToStr(TDODaSituacaoDocumento value);
QString IndPerfilToStr(TDODaPerfil value);
QString IndTipoOperacaoSTToStr(TDODaIndTipoOperacaoST value);
QString TipoResiduoToStr(TDODaTipoResiduo value);
QString TipoMovimentoBemToStr(TDODaTipoMovimentoBem value);
QString MotivoRessarcimentoToStr(TDODaMotivoRessarcimento value);
QString IndicadorDeducaoToStr(TDODaIndicadorDeducao value);
QString IndicadorProcessoToStr(TDODaIndicadorProcesso value);
QString IndicadorObrigacaoToStr(TDODaIndicadorObrigacao value);
int TipoLigacaoToInt(TDODaTipoLigacao value);
QString GrupoTensaoToStr(TDODaGrupoTensao value);
// The next three raise EDODaSPEDFiscalException for a value outside their list.
QString FinalidadeEmissaoDocumentoEletronicoToStr(TDODaFinalidadeEmissaoDocumentoEletronico value);
int IndicadorDestinatarioAcessanteToInt(TDODaIndicadorDestinatarioAcessante value);
QString FinEmissaoFaturaEletronicaToStr(TDODaFinEmissaoFaturaEletronica value);
// Any enumeration whose code is its ordinal in decimal digits (TIP_FAT, IND_PREPAGO...).
template <typename E>
QString OrdinalToStr(E value)
{
    return QString::number(static_cast<int>(value));
}

// Base of the blocks' opening records (0001, 1001, 9001, B001...).
class TOpenBlocos {
public:
    virtual ~TOpenBlocos() = default;
    TDODaIndicadorMovimento IND_MOV = TDODaIndicadorMovimento::imSemDados;
};

// Raised by Items for a position outside the list: "List index (%d) out of bounds".
[[noreturn]] void RaiseListIndexError(int index);

// Owning list of register records: New, Items, Count, Clear. Records are kept in creation order
// and freed with the list (from the last to the first on Clear).
template <typename T>
class TDODaRegistroList {
public:
    TDODaRegistroList() = default;
    TDODaRegistroList(const TDODaRegistroList&) = delete;
    TDODaRegistroList& operator=(const TDODaRegistroList&) = delete;
    ~TDODaRegistroList() { Clear(); }

    T* New()
    {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    T* Items(int index) const
    {
        if (index < 0 || index >= Count())
            RaiseListIndexError(index);
        return FItems[std::size_t(index)].get();
    }
    int Count() const { return int(FItems.size()); }
    void Clear()
    {
        while (!FItems.empty())
            FItems.pop_back();
    }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace doda
