#pragma once
// CrediSIS (bank 97): the six-digit nosso número with its modulo-11 digit, the 20-digit printed
// nosso número of bank, agency and convênio that fills the free field, the CNAB 400 remittance and
// return in the six- and seven-digit convênio variants, the CNAB 240 remittance and return, and
// the bank's code book.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoCredisis : public TDODaBancoClass {
public:
    explicit TDODaBancoCredisis(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    QString CarteiraFormatada(const TDODaTitulo& titulo) override;

    // The tables follow the component's LayoutRemessa: CNAB 240 or CNAB 400.
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;

    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    QString GerarTrailerRemessaCNAB240(QStringList& linhas) override;

    // Seven-digit convênios (more than six characters) read the file with the seven-digit reader.
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

protected:
    // The nosso número of the remittance detail, built from the convênio and the slip's number.
    QString MontarNossoNumeroRemessa(TDODaTitulo& titulo);
    void LerRetornoCNAB400Convenio6(const QStringList& linhas);
    void LerRetornoCNAB400Convenio7(const QStringList& linhas);

private:
    QString DigitoNossoNumero(const TDODaTitulo& titulo);
    QString NossoNumeroCompleto(const TDODaTitulo& titulo);
    void LerRetornoCNAB400(const QStringList& linhas, bool sete);
    // The slip's place in the list, looked for from the one after the last slip written.
    int PosicaoNaLista(const TDODaTitulo& titulo);
    int FUltimaPosicao = -1;
};

} // namespace doda
