#include "DODaBancoSicoob.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::CodigoTipo;
using apoio::Texto;
using apoio::TipoDe;
using apoio::CodigoDe;
using apoio::TextoDe;

const CodigoTipo kSicoobRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaSimples},
    {10, T::toRetornoBaixaSolicitada},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoDadosAlterados},
    {28, T::toRetornoDebitoTarifas},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {33, T::toRetornoAcertoDadosRateioCredito},
    {37, T::toRetornoEmailSMSRejeitado},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento},
    {40, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {44, T::toRetornoChequeDevolvido},
    {45, T::toRetornoChequeCompensado},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {50, T::toRetornoTituloPagoEmCheque},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, T::toRetornoTarifaMensalBaixasCarteira},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto},
    {55, T::toRetornoConfirmacaoPedidoDispensaMulta},
    {56, T::toRetornoConfirmacaoPedidoCobrancaMulta},
    {60, T::toRetornoJurosDispensados},
    {80, T::toRetornoConfirmacaoRecebPedidoNegativacao},
    {98, T::toRetornoProtestado},
    {99, T::toRetornoRegistroRecusado},
};

const CodigoTipo kSicoobCodigos[] = {
    {13, T::toRetornoAbatimentoCancelado},
    {12, T::toRetornoAbatimentoConcedido},
    {33, T::toRetornoAcertoDadosRateioCredito},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento},
    {25, T::toRetornoBaixaPorProtesto},
    {9, T::toRetornoBaixaSimples},
    {10, T::toRetornoBaixaSolicitada},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto},
    {7, T::toRetornoBaixaTransferenciaParaDesconto},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {80, T::toRetornoConfirmacaoRecebPedidoNegativacao},
    {27, T::toRetornoDadosAlterados},
    {98, T::toRetornoDebitoCustasAntecipadas},
    {20, T::toRetornoDebitoEmConta},
    {28, T::toRetornoDebitoTarifas},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento},
    {37, T::toRetornoEmailSMSRejeitado},
    {23, T::toRetornoEncaminhadoACartorio},
    {22, T::toRetornoEnderecoSacadoAlterado},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {26, T::toRetornoInstrucaoRejeitada},
    {6, T::toRetornoLiquidado},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {15, T::toRetornoLiquidadoEmCartorio},
    {21, T::toRetornoNomeSacadoAlterado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {52, T::toRetornoTarifaMensalBaixasCarteira},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {11, T::toRetornoTituloEmSer},
    {50, T::toRetornoTituloPagoEmCheque},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {14, T::toRetornoVencimentoAlterado},
    {55, T::toRetornoConfirmacaoPedidoDispensaMulta},
    {56, T::toRetornoConfirmacaoPedidoCobrancaMulta},
};

const Texto kTextos[] = {
    {2, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, "03-COMANDO RECUSADO"},
    {4, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {9, "09-BAIXA DE TÍTULO"},
    {10, "10-BAIXA SOLICITADA"},
    {11, "11-TÍTULOS EM SER"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-ALTERAÇÃO DE VENCIMENTO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {17, "17-LIQUIDAÇÃO APÓS BAIXA OU LIQUIDAÇÃO TÍTULO NÃO REGISTRADO"},
    {19, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, "20-DÉBITO EM CONTA"},
    {21, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {22, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {23, "23-ENCAMINHADO A PROTESTO"},
    {24, "24-SUSTAR PROTESTO"},
    {25, "25-BAIXADO E PROTESTADO"},
    {26, "26-INSTRUÇÃO REJEITADA"},
    {27, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {30, "30-ALTERAÇÃO DADOS REJEITADA"},
    {33, "33-CONFIRMAÇÃO DA ALTERAÇÃO DOS DADOS DO RATEIO DE CRÉDITO"},
    {37, "37-ENVIO DE E-MAIL/SMS REJEITADO"},
    {38, "38-CONFIRMAÇÃO DE ALTERAÇÃO DO PRAZO LIMITE DE RECEBIMENTO"},
    {39, "39-CONFIRMAÇÃO DE DISPENSA DE PRAZO LIMITE DE RECEBIMENTO"},
    {48, "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {50, "50-TÍTULO PAGO COM CHEQUE PENDENTE DE LIQUIDAÇÃO"},
    {51, "51-TÍTULO DDA RECONHECIDO PELO PAGADOR"},
    {52, "52-TÍTULO DDA NÃO RECONHECIDO PELO PAGADOR"},
    {53, "53-TÍTULO DDA RECUSADO PELO CIP"},
    {54, "54-CONFIRMAÇÃO DA INSTRUÇÃO DE BAIXA/CANCELAMENTO DE TÍTULO NEGATIVADO SEM PROTESTO"},
    {55, "55-CONFIRMAÇÃO DE PEDIDO DE DISPENSA DE MULTA"},
    {56, "56-CONFIRMAÇÃO DO PEDIDO DE COBRANÇA DE MULTA"},
    {80, "80-CONFIRMAÇÃO DA INSTRUÇÃO DE NEGATIVAÇÃO"},
    {96, "96-DESPESAS DE PROTESTO"},
    {97, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {98, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

// Rejections of a registration or an instruction (list A).
const Texto kSicoobRejeicoes[] = {
    {0, "Outros Motivos"},
    {1, "Código do Banco Inválido"},
    {2, "Código do Registro Detalhe Inválido"},
    {3, "Código do Segmento Inválido"},
    {4, "Código de Movimento Não Permitido para Carteira"},
    {5, "Código de Movimento Inválido"},
    {6, "Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, "Agência/Conta/DV Inválido"},
    {8, "Nosso Número Inválido"},
    {9, "Nosso Número Duplicado"},
    {10, "Carteira Inválida"},
    {11, "Forma de Cadastramento do Título Inválido"},
    {12, "Tipo de Documento Inválido"},
    {13, "Identificação da Emissão do Boleto Inválida"},
    {14, "Identificação da Distribuição do Boleto Inválida"},
    {15, "Características da Cobrança Incompatíveis"},
    {16, "Data de Vencimento Inválida"},
    {17, "Data de Vencimento Anterior a Data de Emissão"},
    {18, "Vencimento Fora do Prazo de Operação"},
    {19, "Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "Valor do Título Inválido"},
    {21, "Espécie do Título Inválida"},
    {22, "Espécie do Título Não Permitida para a Carteira"},
    {23, "Aceite Inválido"},
    {24, "Data da Emissão Inválida"},
    {25, "Data da Emissão Posterior a Data de Entrada"},
    {26, "Código de Juros de Mora Inválido"},
    {27, "Valor/Taxa de Juros de Mora Inválido"},
    {28, "Código do Desconto Inválido"},
    {29, "Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "Desconto a Conceder Não Confere"},
    {31, "Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "Valor do IOF Inválido"},
    {33, "Valor do Abatimento Inválido"},
    {34, "Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "Valor a Conceder Não Confere"},
    {36, "Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "Código para Protesto Inválido"},
    {38, "Prazo para Protesto Inválido"},
    {39, "Pedido de Protesto Não Permitido para o Título"},
    {40, "Título com Ordem de Protesto Emitida"},
    {41, "Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "Código para Baixa/Devolução Inválido"},
    {43, "Prazo para Baixa/Devolução Inválido"},
    {44, "Código da Moeda Inválido"},
    {45, "Nome do Pagador Não Informado"},
    {46, "Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "Endereço do Pagador Não Informado"},
    {48, "CEP Inválido"},
    {49, "CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "CEP Referente a um Banco Correspondente"},
    {51, "CEP Incompatível com a Unidade da Federação"},
    {52, "Unidade da Federação Inválida"},
    {53, "Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "Sacador/Avalista Não Informado"},
    {55, "Nosso Número no Banco Correspondente Não Informado"},
    {56, "Código do Banco Correspondente Não Informado"},
    {57, "Código da Multa Inválido"},
    {58, "Data da Multa Inválida"},
    {59, "Valor/Percentual da Multa Inválido"},
    {60, "Movimento para Título Não Cadastrado"},
    {61, "Alteração da Agência Cobradora/DV Inválida"},
    {62, "Tipo de Impressão Inválido"},
    {63, "Entrada para Título já Cadastrado"},
    {86, "Seu Número Inválido"},
    {104, "Pagador DDA"},
    {109, "Não autoriza pagamento parcial"},
    {201, "Autoriza recebimento parcial"},
    {205, "Valor Mínimo/Percentual Inválido"},
};

// Tariffs (list B).
const Texto kSicoobTarifas[] = {
    {1, "Tarifa de Extrato de Posição"},
    {2, "Tarifa de Manutenção de Título Vencido"},
    {3, "Tarifa de Sustação"},
    {4, "Tarifa de Protesto"},
    {5, "Tarifa de Outras Instruções"},
    {6, "Tarifa de Outras Ocorrências"},
    {7, "Tarifa de Envio de Duplicata ao Pagador"},
    {8, "Custas de Protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas de Cartório Distribuidor"},
    {11, "Custas de Edital"},
    {12, "Tarifa Sobre Devolução de Título Vencido"},
    {13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "Tarifa Sobre Reapresentação Automática"},
    {15, "Tarifa Sobre Rateio de Crédito"},
    {16, "Tarifa Sobre Informações Via Fax"},
    {17, "Tarifa Sobre Prorrogação de Vencimento"},
    {18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

// Settlements and write-offs (list C).
const Texto kLiquidacoes[] = {
    {1, "Por Saldo"},
    {2, "Por Conta"},
    {3, "Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por Meio Eletrônico"},
    {7, "Após Feriado Local"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
    {15, "Título Excluído"},
    {30, "Liquidação no Guichê de Caixa em Cheque"},
    {31, "Liquidação em banco correspondente"},
    {32, "Liquidação Terminal de Auto-Atendimento"},
    {33, "Liquidação na Internet (Home banking)"},
    {34, "Liquidado Office Banking"},
    {35, "Liquidado Correspondente em Dinheiro"},
    {36, "Liquidado Correspondente em Cheque"},
    {37, "Liquidado por meio de Central de Atendimento (Telefone)"},
};

const CodigoTipo kSicoobRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarDadosPagador},
    {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
};

// Movement codes: CNAB 400, CNAB 240.
const struct {
    T tipo;
    const char* c400;
    const char* c240;
} kMovimentos[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaConcederDesconto, "01", "07"},
    {T::toRemessaCancelarDesconto, "01", "08"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "01", "11"},
    {T::toRemessaDispensarJuros, "11", "13"},
    {T::toRemessaAlterarNumeroControle, "08", "01"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
    {T::toRemessaBaixaporPagtoDiretoCedente, "34", "01"},
    {T::toRemessaAlterarOutrosDados, "31", "31"},
    {T::toRemessaAlterarJurosMora, "01", "12"},
    {T::toRemessaAlterarMulta, "01", "14"},
    {T::toRemessaDispensarMulta, "01", "15"},
    {T::toRemessaAlterarPrazoLimiteRecebimento, "01", "19"},
    {T::toRemessaDispensarPrazoLimiteRecebimento, "01", "20"},
    {T::toRemessaAlterarDadosPagador, "12", "23"},
    {T::toRemessaNegativacaoSemProtesto, "01", "45"},
};

// The text without its leading zeros; a text of zeros keeps its last one.
QString SemZerosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() - 1 && texto.at(i) == u'0')
        ++i;
    return texto.mid(i);
}

QString UmOuZero(const QString& texto)
{
    return texto.isEmpty() ? u"0"_s : texto.left(1);
}

QString UmOuBranco(const QString& texto)
{
    return texto.isEmpty() ? u" "_s : texto.left(1);
}

int SicoobNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

// Puts back the layout values a reading changes for a while, failed or not.
struct Restaurar {
    TDODaBancoClass* layout;
    int versao;
    int tamanho;
    ~Restaurar()
    {
        layout->LayoutVersaoArquivo = versao;
        layout->TamanhoMaximoNossoNum = tamanho;
    }
};

void SicoobAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

const QString kPesos = u"319731973197319731973"_s;

} // namespace

TDODaBancoSicoob::TDODaBancoSicoob(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 0;
    Nome = u"SICOOB"_s;
    Numero = 756;
    TamanhoMaximoNossoNum = 9;
    TamanhoCarteira = 1;
    TamanhoConta = 12;
    CodigosMoraAceitos = u"0123"_s;
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoSicoob::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    if (LayoutVersaoArquivo == 810)
        return QString();
    const QString n = titulo.NossoNumero();
    const QString numero = LayoutVersaoArquivo == -81 ? doda::PadLeft(n.left(6), 7, u'0')
                                                      : doda::PadLeft(TrimCtrl(SemZerosEsquerda(n)), 7, u'0');
    const TDODaCedente& c = Cedente();
    const QString s = doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(c.CodigoCedente, 10, u'0') + numero;
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        if (ch < u'0' || ch > u'9')
            throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(ch));
        soma += ch.digitValue() * kPesos.at(i).digitValue();
    }
    const int d = 11 - soma % 11;
    return QString::number(d >= 10 ? 0 : d);
}

int TDODaBancoSicoob::AjustarNossoNumero(const QString& carteira, const QString&, const QString&)
{
    const int c = StrToIntDef(carteira.trimmed(), 0);
    if (c >= 1 && c <= 5)
        TamanhoMaximoNossoNum = LayoutVersaoArquivo == 810 ? 8 : 7;
    else if (c == 9)
        TamanhoMaximoNossoNum = 9;
    else
        TamanhoMaximoNossoNum = 7;
    return TamanhoMaximoNossoNum;
}

QString TDODaBancoSicoob::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString n = titulo.NossoNumero();
    if (LayoutVersaoArquivo == 810)
        return n;
    return doda::PadLeft(SemZerosEsquerda(n), TamanhoMaximoNossoNum, u'0') + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSicoob::CodigoBarras44(const TDODaTitulo& titulo)
{
    // The check digit reads the slip through its getter only; the slip is the component's own.
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const QString fator = CalcularFatorVencimento(titulo.Vencimento());
    const QString nd = SemZerosEsquerda(t.NossoNumero()) + CalcularDigitoNossoNumero(t);
    const QString carteira = titulo.Carteira();
    if (carteira != u"1"_s && carteira != u"3"_s && carteira != u"9"_s)
        throw platform::Exception(u"Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."_s);
    const TDODaCedente& c = Cedente();
    QString campo = carteira + doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0');
    if (carteira == u"9"_s) {
        campo += doda::PadLeft(TrimCtrl(c.Modalidade), 2, u'0') + doda::PadLeft(TrimCtrl(c.CodigoCedente), 7, u'0')
                 + doda::PadLeft(nd.left(8), 8, u'0') + IntToStrZero(qMax(titulo.Parcela, 1), 3);
    } else {
        const QString codigo = c.CodigoTransmissao.isEmpty() ? c.CodigoCedente : c.CodigoTransmissao;
        campo += doda::PadLeft(TrimCtrl(codigo), 9, u'0') + doda::PadLeft(nd.left(9), 9, u'0')
                 + doda::PadLeft(TrimCtrl(c.Modalidade), 2, u'0');
    }
    for (const QChar ch : campo)
        if (ch < u'0' || ch > u'9')
            throw EDODaBoleto(u"O campo livre do código de barras do %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + fator
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoSicoob::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'/' + c.CodigoCedente.chopped(c.CodigoCedente.isEmpty() ? 0 : 1) + u'-'
           + c.CodigoCedente.right(1);
}

// ---------------------------------------------------------------- code book

TDODaTipoOcorrencia TDODaBancoSicoob::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kSicoobRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSicoob::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kSicoobCodigos, tipo, u"02"_s);
}

QString TDODaBancoSicoob::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kTextos, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoSicoob::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoAlteracaoDadosRejeitados:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado: texto = TextoDe(kSicoobRejeicoes, motivo); break;
    case T::toRetornoDebitoTarifas: texto = TextoDe(kSicoobTarifas, motivo); break;
    case T::toRetornoBaixaPorProtesto:
    case T::toRetornoBaixaSimples:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case T::toRetornoTransferenciaCarteira: texto = TextoDe(kLiquidacoes, motivo); break;
    default: return QString();
    }
    if (texto.isEmpty())
        texto = QString::number(motivo).rightJustified(2, u'0').left(2) + u" - Outros Motivos"_s;
    return texto;
}

TDODaTipoOcorrencia TDODaBancoSicoob::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSicoobRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSicoob::CodigoMovimento(TDODaTipoOcorrencia tipo)
{
    for (const auto& m : kMovimentos)
        if (m.tipo == tipo)
            return QLatin1String(IsCNAB240() ? m.c240 : m.c400);
    return u"01"_s;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSicoob::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Fixo(12, 19, u"COBRANÇA"_s)
        .Brancos(20, 26)
        .AlfaDireita(27, 30, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(31, 31, UmOuBranco(c.AgenciaDigito), u"Dígito da agência"_s)
        .Num(32, 40, TrimCtrl(c.CodigoCedente), u"Código do beneficiário"_s)
        .Brancos(41, 46)
        .AlfaDireita(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 89, u"756BANCOOBCED"_s)
        .Brancos(90, 94)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Num(101, 107, numeroRemessa, u"Número da remessa"_s)
        .Brancos(108, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSicoob::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    if (titulo.Carteira().isEmpty())
        throw platform::Exception(u"Carteira Inválida.\r\n"_s);
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QString digito = CalcularDigitoNossoNumero(titulo);

    QString mensagem;
    for (const QString& m : titulo.Mensagem)
        mensagem += TrimCtrl(m);
    mensagem = TrimCtrl(mensagem.left(40));

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"DS", "12"}, {"NP", "02"}, {"NS", "03"}, {"ND", "11"}, {"CS", "04"}};
    const QString especieDoc = TrimCtrl(titulo.EspecieDoc);
    QString especie = especieDoc;
    for (const auto& e : especies)
        if (especieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    QString pessoa = u"99"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .AlfaDireita(4, 17, OnlyAlphaNum(c.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Num(18, 21, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(22, 22, UmOuZero(c.AgenciaDigito), u"Dígito da agência"_s)
        .Num(23, 30, OnlyNumber(c.Conta()).right(8), u"Conta"_s)
        .Fixo(31, 31, UmOuBranco(c.ContaDigito), u"Dígito da conta"_s)
        .Fixo(32, 37, u"000000"_s)
        .Alfa(38, 62, TrimCtrl(titulo.SeuNumero), u"Seu número"_s)
        .Num(63, 74, titulo.NossoNumero() + digito, u"Nosso número"_s)
        .Num(75, 76, qMax(titulo.Parcela, 1), u"Parcela"_s)
        .Fixo(77, 78, u"00"_s)
        .Brancos(79, 85)
        .Fixo(86, 88, u"000"_s)
        .Fixo(89, 89, u"0"_s)
        .Fixo(90, 94, u"00000"_s)
        .Fixo(95, 95, u"0"_s)
        .Fixo(96, 101, u"000000"_s)
        .Brancos(102, 105)
        .Fixo(106, 106, c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"2"_s : u"1"_s, u"Emissão"_s)
        .Num(107, 108, TrimCtrl(c.Modalidade), u"Modalidade"_s)
        .Fixo(109, 110, CodigoMovimento(titulo.OcorrenciaOriginal().Tipo), u"Código de movimento"_s)
        .Alfa(111, 120, TrimCtrl(titulo.NumeroDocumento), u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Número do banco"_s)
        .Num(143, 146, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(147, 147, UmOuBranco(c.AgenciaDigito), u"Dígito da agência"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"1"_s : u"0"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, TrimCtrl(titulo.Instrucao1), u"Instrução 1"_s)
        .Num(159, 160, TrimCtrl(titulo.Instrucao2), u"Instrução 2"_s)
        .Num(161, 166, RoundToEven(titulo.ValorMoraJuros * 10000), u"Juros"_s)
        .Num(167, 172, RoundToEven(titulo.PercentualMulta * 10000), u"Multa"_s)
        .Fixo(173, 173, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Distribuição"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Fixo(193, 193, u"9"_s)
        .Zeros(194, 218)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 311, sacado.Logradouro + u' ' + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(312, 326, sacado.Bairro, u"Bairro do pagador"_s)
        // A CEP typed with its hyphen ("70000-100") would lose its last digit in eight columns.
        .Alfa(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 391, mensagem, u"Mensagem"_s)
        .Num(392, 393, titulo.DiasDeProtesto(), u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSicoob::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    // A remittance that failed half-way leaves nothing behind for the next batch.
    QuantidadeSegmentosLote = 0;
    ValorTotalLote = platform::Currency();
    const QString inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(c.CNPJCPF()).toUpper();
    const int versao = LayoutVersaoArquivo == 810 || LayoutVersaoArquivo == -81 ? 81 : LayoutVersaoArquivo;

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Alfa(33, 52, c.Convenio, u"Convênio"_s)
        .Fixo(53, 53, u"0"_s)
        .Num(54, 57, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(58, 58, UmOuZero(c.AgenciaDigito), u"Dígito da agência"_s)
        .Num(59, 70, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(71, 71, UmOuZero(c.ContaDigito), u"Dígito da conta"_s)
        .Fixo(72, 72, UmOuZero(c.DigitoVerificadorAgenciaConta), u"Dígito da agência/conta"_s)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"SICOOB"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, versao, u"Versão do layout do arquivo"_s)
        .Fixo(167, 171, u"00000"_s)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Brancos(34, 53)
        .Fixo(54, 54, u"0"_s)
        .Num(55, 58, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(59, 59, UmOuZero(c.AgenciaDigito), u"Dígito da agência"_s)
        .Num(60, 71, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(72, 72, UmOuZero(c.ContaDigito), u"Dígito da conta"_s)
        .Brancos(73, 73)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Fixo(200, 207, u"00000000"_s)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoSicoob::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const platform::Currency zero;

    // 1. Nosso número with its digit.
    const QString n = titulo.NossoNumero();
    QString nossoNumero = n;
    if (!n.isEmpty() && !SemZerosEsquerda(n).startsWith(u'0'))
        nossoNumero = NossoNumeroFormatado(titulo).remove(u'-');

    // 2. Message pieces.
    QString mensagem = titulo.Mensagem.join(QString());
    mensagem.remove(u'\r');
    mensagem.remove(u'\n');

    // 3. Payer kind by the length of the document.
    const QString documentoSacado = OnlyAlphaNum(sacado.CNPJCPF).toUpper();
    sacado.Pessoa = documentoSacado.size() > 11 ? TDODaPessoa::pJuridica : TDODaPessoa::pFisica;

    // 4. Interest.
    if (titulo.CodigoMora().isEmpty()) {
        QString codigo = u"0"_s;
        if (titulo.ValorMoraJuros > 0) {
            if (titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia)
                codigo = u"1"_s;
            else if (titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal)
                codigo = u"2"_s;
        }
        titulo.SetCodigoMora(codigo);
    }
    QDate dataMora;
    if (titulo.ValorMoraJuros > 0)
        dataMora = titulo.DataMoraJuros;
    else
        titulo.SetCodigoMora(u"0"_s);
    const qint64 valorMora = titulo.CodigoMora() == u"0"_s ? 0 : RoundToEven(titulo.ValorMoraJuros * 100);

    // 5. Protest.
    QString protesto;
    switch (titulo.CodigoNegativacao) {
    case TDODaCodigoNegativacao::cnProtestarCorridos: protesto = u"1"_s; break;
    case TDODaCodigoNegativacao::cnProtestarUteis: protesto = u"2"_s; break;
    case TDODaCodigoNegativacao::cnCodigo7: protesto = u"8"_s; break;
    default: protesto = titulo.TipoDiasProtesto() == TDODaTipoDias::diUteis ? u"2"_s : u"1"_s; break;
    }
    int dias = protesto == u"8"_s ? titulo.DiasDeNegativacao : titulo.DiasDeProtesto();
    if (dias <= 0) {
        protesto = u"3"_s;
        dias = 0;
    }

    // 6. Guarantor kind.
    QString tipoAvalista = u"0"_s;
    if (!avalista.CNPJCPF.isEmpty()) {
        switch (avalista.Pessoa) {
        case TDODaPessoa::pFisica: tipoAvalista = u"1"_s; break;
        case TDODaPessoa::pJuridica: tipoAvalista = u"2"_s; break;
        case TDODaPessoa::pOutras: tipoAvalista = u"9"_s; break;
        default: tipoAvalista = u" "_s; break;
        }
    }

    QString emissao;
    switch (c.ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: emissao = u"1"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"3"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"4"_s; break;
    // Slips the bank printed beforehand are handed out by the payee like its own.
    default: emissao = u"2"_s; break;
    }

    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR",
                                           "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC",
                                           "NF", "DD"};
    QString especie = u"99"_s;
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (titulo.EspecieDoc == QLatin1String(especies[i]))
            especie = IntToStrZero(i + 1, 2);
    if (titulo.EspecieDoc == u"BDP"_s)
        especie = u"32"_s;

    const QString modalidade = TrimCtrl(c.Modalidade).isEmpty() ? u"02"_s : c.Modalidade;
    const QString carteira = titulo.Carteira() == u"9"_s ? u"1"_s : UmOuBranco(titulo.Carteira());
    const QString movimento = CodigoMovimento(titulo.OcorrenciaOriginal().Tipo);
    const bool desconto = Positivo(titulo.ValorDesconto);
    const bool desconto2 = Positivo(titulo.ValorDesconto2);
    const bool multa = titulo.PercentualMulta > 0;

    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QuantidadeSegmentosLote;
        return apoio::InicioSegmento(r, Numero, QuantidadeSegmentosLote, segmento, movimento);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Fixo(18, 18, u"0"_s)
        .Num(19, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(23, 23, UmOuZero(c.AgenciaDigito), u"Dígito da agência"_s)
        .Num(24, 35, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(36, 36, UmOuZero(c.ContaDigito), u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Num(38, 47, nossoNumero, u"Nosso número"_s)
        .Num(48, 49, qMax(titulo.Parcela, 1), u"Parcela"_s)
        .Num(50, 51, modalidade, u"Modalidade"_s)
        .Fixo(52, 52, u"4"_s)
        .Brancos(53, 57)
        .Fixo(58, 58, carteira, u"Carteira"_s)
        .Fixo(59, 59, u"0"_s)
        .Brancos(60, 60)
        .Fixo(61, 61, emissao, u"Emissão"_s)
        .Fixo(62, 62, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Brancos(106, 106)
        .Alfa(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, titulo.CodigoMora().left(1), u"Código de juros"_s)
        .Data(119, 126, dataMora, u"Data de juros"_s)
        .Num(127, 141, valorMora, u"Juros"_s)
        .Fixo(142, 142, CodigoCarteira(int(titulo.TipoDesconto)), u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto, u"Código de protesto"_s)
        .Num(222, 223, dias, u"Dias de protesto"_s)
        .Fixo(224, 224, u"0"_s)
        .Brancos(225, 227)
        .Fixo(228, 229, u"09"_s)
        .Num(230, 239, OnlyNumber(c.Operacao), u"Contrato"_s)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, documentoSacado, u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 199, avalista.NomeAvalista, u"Nome do avalista"_s)
        .Brancos(200, 209)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);

    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, CodigoCarteira(int(titulo.TipoDesconto2)), u"Código do desconto 2"_s)
        .Data(19, 26, desconto2 ? titulo.DataDesconto2 : QDate(), u"Data do desconto 2"_s)
        .Valor(27, 41, desconto2 ? titulo.ValorDesconto2 : zero, u"Valor do desconto 2"_s)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 65)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Data(67, 74, multa ? titulo.DataMulta : QDate(), u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 199)
        .Data(200, 207, titulo.DataLimitePagto, u"Data limite de pagamento"_s)
        .Zeros(208, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, u"0"_s)
        .Brancos(232, 240);

    TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
    inicio(s, u"S"_s).Fixo(18, 18, u"3"_s);
    for (int i = 0; i < 5; ++i)
        s.Alfa(19 + 40 * i, 58 + 40 * i, mensagem.mid(40 * i, 40), u"Mensagem %1"_s.arg(i + 1));
    s.Brancos(219, 240);

    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto() + u"\r\n"_s + s.Texto();
}

QString TDODaBancoSicoob::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const qint64 titulos = qMax<qint64>(linhas.size() - 1, 0);
    const platform::Currency total = ValorTotalLote;
    ValorTotalLote = platform::Currency();

    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QuantidadeSegmentosLote + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, titulos, u"Quantidade de títulos"_s)
        .Valor(30, 46, total, u"Valor total dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QuantidadeSegmentosLote + 4, u"Quantidade de registros do arquivo"_s)
        .Fixo(30, 35, u"000000"_s)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoSicoob::AtribuirNossoNumero(TDODaTitulo& titulo, const TDODaLinhaCNAB& linha, int coluna)
{
    const int versao = LayoutVersaoArquivo;
    struct Volta {
        TDODaBancoClass* layout;
        int versao;
        ~Volta() { layout->LayoutVersaoArquivo = versao; }
    } volta{this, versao};
    const bool completo = Boleto().LerNossoNumeroCompleto || versao == 810;
    LayoutVersaoArquivo = completo ? 810 : 81;
    titulo.SetNossoNumero(linha.Alfa(coluna, coluna + (completo ? 7 : 6)));
}

void TDODaBancoSicoob::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(1, 9) != u"02RETORNO"_s)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // The reader never takes the last line for a record: a file cut before its trailer would
    // lose its last slip unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const Restaurar restaurar{this, LayoutVersaoArquivo, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB d(linhas.at(1), 1);

    const QString codigo = TrimCtrl(h.Alfa(32, 39));
    boleto.DataArquivo = h.Data(95, 100);
    boleto.NumeroArquivo = h.Num(101, 107);
    boleto.DataCreditoLanc = d.Data(111, 116);
    const QString documento = TrimCtrl(d.Alfa(4, 17));
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = d.Num(2, 3) == 11 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.CodigoCedente = codigo;
        cedente.Nome = TrimCtrl(h.Alfa(47, 76));
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(TrimCtrl(d.Alfa(18, 21)));
        cedente.AgenciaDigito = TrimCtrl(d.Alfa(22, 22));
        cedente.SetConta(TrimCtrl(d.Alfa(23, 30)));
        cedente.ContaDigito = TrimCtrl(d.Alfa(31, 31));
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetCarteira(l.Alfa(107, 108));
        AtribuirNossoNumero(titulo, l, 67);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.DataOcorrencia = l.Data(111, 116);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = l.Data(176, 181);
        titulo.ValorDespesaCobranca = l.Valor(183, 189);
        titulo.ValorOutrasDespesas = l.Valor(190, 202);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
    }
}

void TDODaBancoSicoob::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(1, 3) != u"756"_s)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    if (linhas.size() < 3 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const Restaurar restaurar{this, LayoutVersaoArquivo, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB lote(linhas.at(1), 1);

    if (boleto.LeCedenteRetorno)
        cedente.TipoInscricao = lote.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    const QString nome = TrimCtrl(h.Alfa(73, 102));
    const QString agencia = TrimCtrl(h.Alfa(53, 57));
    const QString conta = TrimCtrl(h.Alfa(59, 70));
    const QString contaDigito = h.Alfa(71, 71);
    boleto.NumeroArquivo = h.Num(158, 163);
    boleto.DataArquivo = h.Data(144, 151);
    if (lote.Num(200, 205) != 0)
        boleto.DataCreditoLanc = lote.Data(200, 207);
    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica
                                  ? TrimCtrl(lote.Alfa(19, 33)).right(14)
                                  : TrimCtrl(lote.Alfa(23, 33)).right(11);

    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
            throw platform::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        if (SicoobNumeroEstrito(agencia) != SicoobNumeroEstrito(OnlyNumber(cedente.Agencia())))
            throw platform::Exception(
                u"Agencia do arquivo %1 inválida, config %2"_s.arg(agencia, OnlyNumber(cedente.Agencia())));
        const QString configurada = OnlyNumber(cedente.Conta()) + cedente.ContaDigito;
        if (conta + contaDigito != configurada)
            throw platform::Exception(u"Conta do arquivo %1 inválida, config %2"_s.arg(conta, configurada));
    } else {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }
    cedente.SetConta(SemZerosEsquerda(cedente.Conta()));

    boleto.LimparListadeBoletos();
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s)
            titulo = &boleto.AdicionarTitulo();
        if (!titulo)
            continue;
        if (segmento == u"T"_s) {
            titulo->SeuNumero = TrimCtrl(l.Alfa(106, 130));
            titulo->NumeroDocumento = l.Alfa(59, 73);
            const QString codigo = l.Alfa(16, 17);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(codigo, 0));
            titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->SetCarteira(l.Alfa(58, 58));
            AtribuirNossoNumero(*titulo, l, 40);
            if (codigo == u"06"_s || codigo == u"09"_s || codigo == u"17"_s)
                titulo->CodigoLiquidacao = l.Alfa(214, 215);
            TDODaSacado& sacado = titulo->Sacado();
            const QString tipo = l.Alfa(133, 133);
            if (tipo == u"1"_s) {
                sacado.Pessoa = TDODaPessoa::pFisica;
                sacado.CNPJCPF = l.Alfa(138, 148);
            } else if (tipo == u"2"_s) {
                sacado.Pessoa = TDODaPessoa::pJuridica;
                sacado.CNPJCPF = l.Alfa(135, 148);
            } else {
                sacado.Pessoa = TDODaPessoa::pOutras;
            }
            sacado.NomeSacado = TrimCtrl(l.Alfa(149, 188));
            for (int c = 214; c <= 222; c += 2)
                if (const int motivo = StrToIntDef(l.Alfa(c, c + 1), 0); motivo != 0)
                    SicoobAdicionarMotivo(*titulo, IntToStrZero(motivo, 2),
                                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, motivo));
        } else if (segmento == u"U"_s) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (l.Num(138, 143) != 0)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Num(146, 151) != 0)
                titulo->DataCredito = l.Data(146, 153);
        } else if (segmento == u"W"_s) {
            const QString motivo = l.Alfa(29, 30);
            const int numero = SicoobNumeroEstrito(motivo);
            SicoobAdicionarMotivo(*titulo, motivo,
                            DescricaoMotivoRejeicao(CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0)), numero));
        }
    }
}

} // namespace doda
