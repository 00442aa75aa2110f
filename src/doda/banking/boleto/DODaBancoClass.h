#pragma once
// Base of every bank layout: the bank's constants and the operations a layout replaces. A bare
// TDODaBancoClass (no bank selected) answers every operation with a neutral result.
#include "DODaBoletoTipos.h"
#include "DODaBoletoUtil.h"
#include "DODaCalcDigito.h"
#include "DODaRegistroCNAB.h"

#include <QString>
#include <QStringList>

namespace doda {

class TDODaBanco;
class TDODaBoleto;
class TDODaCedente;
class TDODaTitulo;

// How a return file of a layout closes: where its trailer counts the file's records, and the
// record types (column 1 of a CNAB 400 record) that may stand between header and trailer. In
// CNAB 240 the record types are fixed by the layout (lot header, detail, lot trailer).
struct TDODaFechamentoRetorno {
    int ContagemInicio = 0;
    int ContagemFim = 0;
    QString TiposDetalhe;
};

class TDODaBancoClass {
public:
    explicit TDODaBancoClass(TDODaBanco* AOwner);
    virtual ~TDODaBancoClass();
    TDODaBancoClass(const TDODaBancoClass&) = delete;
    TDODaBancoClass& operator=(const TDODaBancoClass&) = delete;

    // State (set by each layout's constructor).
    int Digito = 0;
    QString Nome = QStringLiteral("Não definido");
    int Numero = 0;
    TDODaCalcDigito CalcDigito;
    int TamanhoAgencia = 4;
    int TamanhoCarteira = 0;
    int TamanhoConta = 10;
    TDODaBanco* DODaBanco = nullptr;
    int TamanhoMaximoNossoNum = 10;
    int TamanhoNumeroDocumento = 15;
    QStringList OrientacoesBanco;
    QString CodigosMoraAceitos = QStringLiteral("12");
    QString CaracteresAceitos = QStringLiteral("0123456789");
    int NumeroCorrespondente = 0;
    int LayoutVersaoArquivo = 0;
    int LayoutVersaoLote = 0;
    int CasasDecimaisMoraJuros = 2;
    int ModuloMultiplicadorInicial = 0;
    int ModuloMultiplicadorFinal = 0;
    int ModuloMultiplicadorAtual = 0;
    QString CodigoSistemaCNAB400;
    QString DensidadeGravacao;
    int QtdRegsLote = 0;
    int QtdRegsCobranca = 0;
    platform::Currency VlrRegsCobranca;
    int DigitosSequenciaRemessa = 2;

    // The 86 operations, in slot order.
    virtual QString TextoLocalPagamento();
    virtual QString CalcularDigitoModulo11(const QString& digitos);
    virtual QString CalcularFatorVencimento(const QDate& dataVencimento);
    virtual QString FormatarValorMoraJuros(int tamanho, const TDODaTitulo& titulo);
    virtual QString MontarTextoCalculoNossoNumero(TDODaTitulo& titulo);
    virtual QString FormatarDigitoNossoNumero();
    virtual QString MontarCampoLivre(const TDODaTitulo& titulo);
    virtual void MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito);
    virtual QString GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia);
    virtual QString CodigoEspecieDocumento(const TDODaTitulo& titulo);
    virtual QString CodigoTipoPessoaSacado(const TDODaTitulo& titulo);
    virtual QString CodigoTipoPessoaAvalista(const TDODaTitulo& titulo);
    virtual QString CodigoEmissorBoleto(const TDODaTitulo& titulo);
    virtual QString CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo);
    virtual QString CodigoCaracteristicaTitulo(const TDODaTitulo& titulo);
    virtual QString CodigoProtesto(const TDODaTitulo& titulo);
    virtual QString CodigoTipoDiasProtesto(const TDODaTitulo& titulo);
    virtual QString CodigoAceite(const TDODaTitulo& titulo);
    virtual QString CodigoMora(const TDODaTitulo& titulo);
    virtual QString FormatarDataValorMora(const TDODaTitulo& titulo, const QString& formatoData);
    virtual QString CodigoDesconto(const TDODaTitulo& titulo);
    virtual QString FormatarDataValorDesconto(const TDODaTitulo& titulo, const QString& formatoData);
    virtual QString CodigoMulta(const TDODaTitulo& titulo);
    virtual QString FormatarDataValorMulta(const TDODaTitulo& titulo, const QString& formatoData);
    virtual QString ExtrairNossoNumeroRetorno(const QString& linha);
    virtual int TamanhoContaRetorno();
    virtual int TamanhoAgenciaRetorno();
    virtual int PosicaoNossoNumeroRetorno();
    virtual int TamanhoNossoNumeroRetorno();
    virtual int PosicaoCarteiraRetorno();
    virtual QString ExtrairDataOcorrenciaRetorno(const QString& linha);
    virtual QString ExtrairSeuNumeroRetorno(const QString& linha);
    virtual QString ExtrairCNPJRetorno(const QString& linha);
    virtual QString ExtrairNumeroDocumentoRetorno(const QString& linha);
    virtual int PosicaoAgenciaRetorno();
    virtual int DefinePosicaoAgenciaDigiretorno();
    virtual int PosicaoContaRetorno();
    virtual int DefinePosicaoContaDigitoRetorno();
    virtual void LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo);
    virtual void LerSegmentoComplementarCNAB240(const QString& linha, TDODaTitulo& titulo);
    virtual QString CodigoTipoInscricaoCedente();
    virtual QString CodigoResponEmissao();
    virtual QString FormatarConvenio(int tamanho);
    virtual QString FormatarDigitoAgencia();
    virtual QString FormatarDigitoConta();
    virtual QString FormatarDigitoAgenciaConta();
    virtual QString ComplementoHeaderCNAB240();
    virtual QString CodigoCedenteHeaderCNAB240();
    virtual QString CodigoTipoDocumento();
    virtual QString CodigoAceiteSN(const TDODaTitulo& titulo);
    virtual void ValidarAgencia();
    virtual void ValidarDigitoAgencia();
    virtual void ValidarConta();
    virtual void ValidarDigitoConta();
    virtual void ValidarNomeCedente();
    virtual void ValidarIndicadorSituacao();
    virtual QString CalcularDigitoNossoNumero(TDODaTitulo& titulo);
    virtual int AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio);
    virtual QString CodigoCarteira(int tipoCarteira);
    virtual QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo);
    virtual TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo);
    virtual QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo);
    virtual QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo);
    virtual QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo);
    virtual QString DescricaoTipoAlteracaoOutrosDados(int tipo);
    virtual QString CodigoTipoAlteracaoOutrosDados(int tipo);
    virtual TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo);
    virtual QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo);
    virtual QString CodigoBarras44(const TDODaTitulo& titulo);
    virtual QString NossoNumeroFormatado(TDODaTitulo& titulo);
    virtual QString LinhaDigitavel(const QString& codigoBarras, const TDODaTitulo* titulo);
    virtual QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo);
    virtual QString CarteiraFormatada(const TDODaTitulo& titulo);
    virtual void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas);
    virtual QString GerarHeaderRemessaCNAB240(int numeroRemessa);
    virtual void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas);
    virtual QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo);
    virtual void GerarTrailerRemessaCNAB400(QStringList& linhas);
    virtual QString GerarTrailerRemessaCNAB240(QStringList& linhas);
    virtual void LerArquivoRetornoCNAB400(const QStringList& linhas);
    virtual void LerArquivoRetornoCNAB240(const QStringList& linhas);
    virtual void LerDadosPixRetorno(TDODaTitulo& titulo, const QString& linha);
    // CNAB 400: the trailer's sequence number (columns 395 to 400) counts the records, and any
    // record type 1 to 8 may stand between header and trailer. CNAB 240: the file trailer's
    // record count (columns 24 to 29).
    virtual TDODaFechamentoRetorno FechamentoRetorno(TDODaLayoutRemessa layout) const;
    virtual double CalcularValorMoraJuros(const TDODaTitulo& titulo);
    virtual double ValorMulta(const TDODaTitulo& titulo);
    virtual QString NomeArquivoRemessa();
    virtual bool ValidarCedenteRetorno(const QString& agencia, const QString& conta, const QString& cnpjcpf,
                                       bool contaEhCodigo);

protected:
    // Padding of a text field of a bank file (a longer text keeps its first characters). The text
    // is first made one byte per character (TextoUmByte, plain letters for the characters
    // Windows-1252 lacks when the component removes accents), so that the width is the file's.
    QString PadLeft(const QString& text, int width, QChar fill = u' ') const;
    QString PadRight(const QString& text, int width, QChar fill = u' ') const;

    // A record of the bank files, its texts made one byte per character as PadLeft does.
    TDODaRegistroCNAB Registro(const QString& nome, int largura) const;

    TDODaBoleto& Boleto() const;
    TDODaCedente& Cedente() const;
    bool IsCNAB240() const;
};

} // namespace doda
