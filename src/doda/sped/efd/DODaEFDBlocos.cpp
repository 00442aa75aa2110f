#include "doda/sped/efd/DODaEFDBlocos.h"

namespace doda {

namespace {
int Ord(auto value) { return static_cast<int>(value); }
} // namespace

QString CodVerToStr(TDODaVersaoLeiauteSPEDFiscal value)
{
    return QStringLiteral("%1").arg(Ord(value) + 1, 3, 10, QLatin1Char('0'));
}

QString IndMovToStr(TDODaIndicadorMovimento value) { return QString::number(Ord(value)); }

QString IndEmitToStr(TDODaIndEmit value)
{
    static const char* const codes[] = {"0", "1"};
    return QLatin1String(codes[Ord(value)]);
}

QString IndOperToStr(TDODaIndicadorOperacao value) { return QString::number(Ord(value)); }

QString CodSitToStr(TDODaSituacaoDocumento value)
{
    return QStringLiteral("%1").arg(Ord(value), 2, 10, QLatin1Char('0'));
}

QString IndPerfilToStr(TDODaPerfil value)
{
    switch (value) {
    case TDODaPerfil::pfPerfilA: return QStringLiteral("A");
    case TDODaPerfil::pfPerfilB: return QStringLiteral("B");
    case TDODaPerfil::pfPerfilC: return QStringLiteral("C");
    case TDODaPerfil::pfNenhum: return QStringLiteral("D");
    }
    return QString();
}

QString IndTipoOperacaoSTToStr(TDODaIndTipoOperacaoST value)
{
    static const char* const codes[] = {"0", "1", "2"};
    return QLatin1String(codes[Ord(value)]);
}

QString TipoResiduoToStr(TDODaTipoResiduo value)
{
    static const char* const codes[] = {"01", "02", "03", "04"};
    return QLatin1String(codes[Ord(value)]);
}

QString TipoMovimentoBemToStr(TDODaTipoMovimentoBem value)
{
    static const char* const codes[] = {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"};
    const int i = Ord(value);
    return i >= 0 && i < 9 ? QLatin1String(codes[i]) : QString();
}

QString MotivoRessarcimentoToStr(TDODaMotivoRessarcimento value)
{
    return value == TDODaMotivoRessarcimento::mrNenhum ? QString() : QString::number(Ord(value));
}

namespace {
QString FourWayCode(int ordinal)
{
    static const char* const codes[] = {"0", "1", "2", "9"};
    return ordinal >= 0 && ordinal < 4 ? QLatin1String(codes[ordinal]) : QString();
}
} // namespace

QString IndicadorDeducaoToStr(TDODaIndicadorDeducao value) { return FourWayCode(Ord(value)); }
QString IndicadorProcessoToStr(TDODaIndicadorProcesso value) { return FourWayCode(Ord(value)); }
QString IndicadorObrigacaoToStr(TDODaIndicadorObrigacao value) { return QString::number(Ord(value)); }

int TipoLigacaoToInt(TDODaTipoLigacao value) { return Ord(value); }

QString GrupoTensaoToStr(TDODaGrupoTensao value)
{
    return value == TDODaGrupoTensao::gtNenhum ? QString()
                                               : QStringLiteral("%1").arg(Ord(value), 2, 10, QLatin1Char('0'));
}

QString FinalidadeEmissaoDocumentoEletronicoToStr(TDODaFinalidadeEmissaoDocumentoEletronico value)
{
    switch (Ord(value)) {
    case 0: return QString();
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("3");
    default:
        throw EDODaSPEDFiscalException(
            QStringLiteral("TDODaFinalidadeEmissaoDocumentoEletronico com valor inválido."));
    }
}

int IndicadorDestinatarioAcessanteToInt(TDODaIndicadorDestinatarioAcessante value)
{
    switch (Ord(value)) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 9;
    default:
        throw EDODaSPEDFiscalException(QStringLiteral("TDODaIndicadorDestinatarioAcessante com valor inválido."));
    }
}

QString FinEmissaoFaturaEletronicaToStr(TDODaFinEmissaoFaturaEletronica value)
{
    switch (Ord(value)) {
    case 0: return QString();
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("3");
    case 3: return QStringLiteral("4");
    default:
        throw EDODaSPEDFiscalException(QStringLiteral("TDODaFinEmissaoFaturaEletronica com valor inválido"));
    }
}

void RaiseListIndexError(int index)
{
    throw platform::Exception(QStringLiteral("List index (%1) out of bounds").arg(index));
}

} // namespace doda
