#pragma once
// MoneyPlus (bank 274), slips of its own on Bradesco's rules: the eleven-digit nosso número checked
// with the carteira (remainder 1 gives "P"), Bradesco's free field, the CNAB 400 detail (with the
// variants of file versions 2 and 3) and the CNAB 240 segments P, Q and R; the base readers read
// its return files with the positions and code tables given here.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoBradescoMoneyPlus : public TDODaBancoClass {
public:
    explicit TDODaBancoBradescoMoneyPlus(TDODaBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CodigoEspecieDocumento(const TDODaTitulo& titulo) override;
    int PosicaoAgenciaRetorno() override;
    int PosicaoContaRetorno() override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) override;
    // The base reader asks for every motive by its text: a numeric one takes the table above.
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) override;
    // The base readers, after refusing a file whose last line is not its trailer.
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;

private:
    double CalcularPercentualMulta(const TDODaTitulo& titulo) const;
};

} // namespace doda
