#include "DODaBancoBanrisul.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;

namespace {

using BanrisulT = TDODaTipoOcorrencia;

int BanrisulValorDigito(const QString& texto, qsizetype i)
{
    const QChar c = texto.at(i);
    if (c < u'0' || c > u'9')
        throw EDODaBoleto(QStringLiteral("'%1' não é um número").arg(texto));
    return c.unicode() - u'0';
}

int RestoModulo11(const QString& texto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        soma += BanrisulValorDigito(texto, i) * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    return soma % 11;
}

struct TCodigoTipo {
    int codigo;
    TDODaTipoOcorrencia tipo;
};

struct TCodigoTexto {
    int codigo;
    const char* texto;
};

const TCodigoTipo kBanrisulCodigo240[] = {
    {4, BanrisulT::toRetornoTransferenciaCarteira},
    {5, BanrisulT::toRetornoReembolsoDevolucaoDescontoVendor},
    {7, BanrisulT::toRetornoLiquidadoParcialmente},
    {9, BanrisulT::toRetornoBaixado},
    {11, BanrisulT::toRetornoTituloEmSer},
    {15, BanrisulT::toRetornoProtestoImediatoFalencia},
    {17, BanrisulT::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, BanrisulT::toRetornoReservado},
    {25, BanrisulT::toRetornoBaixaPorProtesto},
    {26, BanrisulT::toRetornoInstrucaoRejeitada},
    {27, BanrisulT::toRetornoDadosAlterados},
    {28, BanrisulT::toRetornoDebitoTarifas},
    {30, BanrisulT::toRetornoAlteracaoDadosRejeitados},
};
const TCodigoTipo kBanrisulCodigo400[] = {
    {4, BanrisulT::toRetornoBaixaLiquidadoEdital},
    {7, BanrisulT::toRetornoLiquidadoParcialmente},
    {8, BanrisulT::toRetornoLiquidadoSaldoRestante},
    {10, BanrisulT::toRetornoBaixadoInstAgencia},
    {15, BanrisulT::toRetornoLiquidadoEmCartorio},
    {16, BanrisulT::toRetornoDadosAlterados},
    {18, BanrisulT::toRetornoAlteracaoInstrucao},
    {21, BanrisulT::toRetornoAguardandoAutorizacaoProtestoEdital},
    {22, BanrisulT::toRetornoProtestoSustado},
    {25, BanrisulT::toRetornoBaixadoPorDevolucao},
    {26, BanrisulT::toRetornoDevolvidoPeloCartorio},
    {30, BanrisulT::toRetornoCobrancaCreditar},
    {31, BanrisulT::toRetornoTransitoPagoCartorio},
    {32, BanrisulT::toRetornoReembolsoTransferenciaDescontoVendor},
    {33, BanrisulT::toRetornoReembolsoDevolucaoDescontoVendor},
    {34, BanrisulT::toRetornoReembolsoNaoEfetuado},
    {40, BanrisulT::toRetornoBaixaPorProtesto},
    {41, BanrisulT::toRetornoDespesasProtesto},
    {42, BanrisulT::toRetornoRecebimentoInstrucaoAlterarDados},
    {43, BanrisulT::toRetornoRelacaoDeTitulos},
    {44, BanrisulT::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {45, BanrisulT::toRetornoSustacaoEnvioCartorio},
    {46, BanrisulT::toRetornoDebitoTarifas},
    {47, BanrisulT::toRetornoPagadorDDA},
    {68, BanrisulT::toRetornoAcertoDadosRateioCredito},
    {69, BanrisulT::toRetornoCancelamentoDadosRateio},
};
const TCodigoTipo kCodigoComum[] = {
    {2, BanrisulT::toRetornoRegistroConfirmado},
    {3, BanrisulT::toRetornoRegistroRecusado},
    {6, BanrisulT::toRetornoLiquidado},
    {12, BanrisulT::toRetornoAbatimentoConcedido},
    {13, BanrisulT::toRetornoAbatimentoCancelado},
    {14, BanrisulT::toRetornoVencimentoAlterado},
    {19, BanrisulT::toRetornoRecebimentoInstrucaoProtestar},
    {20, BanrisulT::toRetornoInstrucaoCancelada},
    {23, BanrisulT::toRetornoEntradaEmCartorio},
    {999, BanrisulT::toRetornoEmTransito},
};
const TCodigoTipo kTipo240[] = {
    {30, BanrisulT::toRetornoAlteracaoDadosRejeitados},
    {9, BanrisulT::toRetornoBaixado},
    {25, BanrisulT::toRetornoBaixaPorProtesto},
    {27, BanrisulT::toRetornoDadosAlterados},
    {28, BanrisulT::toRetornoDebitoTarifas},
    {26, BanrisulT::toRetornoInstrucaoRejeitada},
    {17, BanrisulT::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {15, BanrisulT::toRetornoProtestoImediatoFalencia},
    {5, BanrisulT::toRetornoReembolsoDevolucaoDescontoVendor},
    {24, BanrisulT::toRetornoReservado},
    {11, BanrisulT::toRetornoTituloEmSer},
    {4, BanrisulT::toRetornoTransferenciaCarteira},
};
const TCodigoTipo kTipo400[] = {
    {68, BanrisulT::toRetornoAcertoDadosRateioCredito},
    {21, BanrisulT::toRetornoAguardandoAutorizacaoProtestoEdital},
    {18, BanrisulT::toRetornoAlteracaoInstrucao},
    {10, BanrisulT::toRetornoBaixadoInstAgencia},
    {25, BanrisulT::toRetornoBaixadoPorDevolucao},
    {4, BanrisulT::toRetornoBaixaLiquidadoEdital},
    {40, BanrisulT::toRetornoBaixaPorProtesto},
    {69, BanrisulT::toRetornoCancelamentoDadosRateio},
    {30, BanrisulT::toRetornoCobrancaCreditar},
    {16, BanrisulT::toRetornoDadosAlterados},
    {44, BanrisulT::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {46, BanrisulT::toRetornoDebitoTarifas},
    {41, BanrisulT::toRetornoDespesasProtesto},
    {26, BanrisulT::toRetornoDevolvidoPeloCartorio},
    {15, BanrisulT::toRetornoLiquidadoEmCartorio},
    {7, BanrisulT::toRetornoLiquidadoParcialmente},
    {8, BanrisulT::toRetornoLiquidadoSaldoRestante},
    {47, BanrisulT::toRetornoPagadorDDA},
    {22, BanrisulT::toRetornoProtestoSustado},
    {42, BanrisulT::toRetornoRecebimentoInstrucaoAlterarDados},
    {33, BanrisulT::toRetornoReembolsoDevolucaoDescontoVendor},
    {34, BanrisulT::toRetornoReembolsoNaoEfetuado},
    {32, BanrisulT::toRetornoReembolsoTransferenciaDescontoVendor},
    {43, BanrisulT::toRetornoRelacaoDeTitulos},
    {45, BanrisulT::toRetornoSustacaoEnvioCartorio},
    {31, BanrisulT::toRetornoTransitoPagoCartorio},
};
const TCodigoTipo kTipoComum[] = {
    {13, BanrisulT::toRetornoAbatimentoCancelado},
    {12, BanrisulT::toRetornoAbatimentoConcedido},
    {23, BanrisulT::toRetornoEntradaEmCartorio},
    {20, BanrisulT::toRetornoInstrucaoCancelada},
    {6, BanrisulT::toRetornoLiquidado},
    {19, BanrisulT::toRetornoRecebimentoInstrucaoProtestar},
    {2, BanrisulT::toRetornoRegistroConfirmado},
    {3, BanrisulT::toRetornoRegistroRecusado},
    {14, BanrisulT::toRetornoVencimentoAlterado},
    {999, BanrisulT::toRetornoEmTransito},
};
const TCodigoTexto kTexto240[] = {
    {2, "02–Entrada Confirmada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, "05–Reembolso e Devolucao Desconto e Vendor"},
    {6, "06–Liquidação"},
    {9, "09–Baixa"},
    {11, "11–Títulos em Carteira (em ser)"},
    {12, "12–Confirmação Recebimento Instrução de Abatimento"},
    {13, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15–Confirmação de Protesto Imediato por Falencia"},
    {17, "17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19–Confirmação Recebimento Instrução de Protesto"},
    {20, "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23–Remessa a Cartório"},
    {24, "24–Reservado"},
    {25, "25–Protestado e Baixado"},
    {26, "26–Instrução Rejeitada"},
    {27, "27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28–Débito de Tarifas/Custo"},
    {30, "30–Alteração de Dados Rejeitada"},
    {999, "AB – Cobrança a Creditar (em trânsito)*"},
};
const TCodigoTexto kTexto400[] = {
    {2, "02–Confirmação de entrada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04-Baixa de Título Liquidado por Edital"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação Parcial"},
    {8, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, "09-Devolução Automática"},
    {10, "10-Baixado Conforme Instruções"},
    {11, "11-Arquivo Levantamento"},
    {12, "12-Concessão de Abatimento"},
    {13, "13-Cancelamento de Abatimento"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Pagamento em Cartório"},
    {16, "16-Alteração de Dados"},
    {18, "18-Alteração de Instruções"},
    {19, "19-Confirmação de Instrução Protesto"},
    {20, "20-Confirmação de Instrução para Sustar Protesto"},
    {21, "21-Aguardando Autorização para Protesto por Edital"},
    {22, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, "23-Confirmação da Entrada em Cartório"},
    {25, "25-Devolução, Liquidado Anteriormente"},
    {26, "26-Devolvido pelo Cartório - Erro de Informação"},
    {30, "30-Cobrança a Creditar"},
    {31, "31-Título em Trânsito pago em Cartório"},
    {32, "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, "33-Reembolso e Devolução Desconto e Vendor"},
    {34, "34-Reembolso não Efetuado por Falta de Saldo"},
    {40, "40-Baixa de Títulos Protestados"},
    {41, "41-Despesas de Aponte"},
    {42, "42-Alteração de Título"},
    {43, "43-Relação de Títulos"},
    {44, "44-Manutenção Mensal"},
    {45, "45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, "46-Fornecimento de Formulário Pré-Impresso"},
    {47, "47-Confirmação de Entrada-Pagador DDA"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
};
const char* const kBanrisulRejeicoes[] = {
    "01-Código do Banco inválido",
    "02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada",
    "04-Código do movimento nao permitido para a carteira",
    "05-Código do movimento inválido",
    "08-Nosso Número inválido",
    "09-Nosso Número duplicado",
    "10-Carteira inválida",
    "15-Características da cobrança incompatíveis - Analisar motivos(*)",
    "16-Data de vencimento inválida - Analisar motivos(*)",
    "17-Data de vencimento anterior a data de emissão",
    "18-Vencimento fora do prazo de operação",
    "20-Valor do título inválido (não numérico)",
    "21-Espécie de título inválida (arquivo de registro)",
    "23-Aceite inválido - verifica conteúdo válido",
    "24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido",
    "25-Data de emissão posterior à data de processamento",
    "26-Código de juros de mora inválido",
    "27-Valor/Taxa de juros de mora inválido",
    "28-Código de desconto inválido",
    "29-Valor do desconto maior ou igual ao valor do título",
    "30-Desconto a conceder não confere - Analisar motivos(*)",
    "32-Valor de IOF inválido - Analisar motivos(*)",
    "33-Valor do abatimento inválido - Analisar motivos(*)",
    "34-Valor do abatimento maior ou igual ao valor do título",
    "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3",
    "38-Prazo para protesto inválido - se o código for 1 verifica se o campo é numérico",
    "39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R,S,N e X",
    "40-Título com ordem de protesto emitida (para retorno de alteração)",
    "41-Pedido de cancelamento/sustação de protesto inválido",
    "42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2",
    "43-Prazo para baixa/devolução inválido - se o código é 1 verifica se o campo prazo é numérico",
    "44-Código da moeda inválido",
    "45-Nome do Pagador inválido ou alteração do Pagador não permitida",
    "46-Tipo/número de inscrição do Pagador inválido",
    "47-Endereço não informado ou alteração de endereço não permitida",
    "48-CEP inválido ou alteração de CEP não permitida",
    "49-CEP sem praça de cobrança ou alteração de cidade não permitida",
    "50-CEP referente a um Banco correspondente",
    "52-UF inválida ou alteração de UF não permitida",
    "53-Tipo/número de inscrição do Sacador/Avalista inválido",
    "54-Sacador/Avalista não informado - para a espécie AD o nome do Sacador é obrigatório",
    "57-Código da multa inválido",
    "58-Data da multa inválida",
    "59-Valor/Percentual da multa inválido",
    "60-Movimento para título não cadastrado - alteração ou devolução",
    "62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)",
    "63-Entrada de título já cadastrado",
    "79-Data de juros de mora inválido - valida data ou prazo na instrução de juros",
    "80-Data do documento inválida - valida data ou prazo da instrução de desconto",
    "81-CEP inválido do Sacador",
    "83-Tipo/número de inscrição do Sacador inválido",
    "84-Sacador não informado",
    "86-Seu número inválido (para retorno de alteração)",
};

// "DD/MM/YYYY" (or "DD/MM/YY") of the pieces; not set when they form no date.
QDate BanrisulDataDe(const QString& dia, const QString& mes, const QString& ano)
{
    const QDate data = QDate::fromString(dia + u'/' + mes + u'/' + (ano.size() == 2 ? QStringLiteral("20") + ano : ano),
                                         QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? data : QDate();
}

} // namespace

TDODaBanrisul::TDODaBanrisul(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 41;
    Digito = 8;
    Nome = QStringLiteral("Banrisul");
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 20;
    CodigosMoraAceitos = QStringLiteral("0123");
    OrientacoesBanco.clear();
    OrientacoesBanco.append(QStringLiteral("SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"));
}

void TDODaBanrisul::ValidarDigitoAgencia() {}

QString TDODaBanrisul::CalcularDigitoDuplo(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = BanrisulValorDigito(digitos, i) * peso;
        soma += p > 9 ? p - 9 : p;
        peso = peso == 2 ? 1 : 2;
    }
    int primeiro = soma % 10 == 0 ? 0 : 10 - soma % 10;
    for (;;) {
        const int resto = RestoModulo11(digitos + QString::number(primeiro));
        if (resto == 1) {
            primeiro = (primeiro + 1) % 10;
            continue;
        }
        return QString::number(primeiro) + QString::number(resto == 0 ? 0 : 11 - resto);
    }
}

QString TDODaBanrisul::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString produto = cedente.ResponEmissao == TDODaResponEmissao::tbCliEmite ? QStringLiteral("2")
                                                                                     : QStringLiteral("1");
    QString codigoCedente = cedente.CodigoCedente;
    if (LayoutVersaoArquivo >= 103 && codigoCedente.size() == 13)
        codigoCedente = codigoCedente.mid(4, 9);
    const QString campo = produto + QStringLiteral("1") + PadLeft(TrimCtrl(cedente.Agencia()).left(4), 4, u'0')
                          + PadLeft(OnlyNumber(codigoCedente), 7, u'0') + PadLeft(titulo.NossoNumero(), 8, u'0')
                          + QStringLiteral("40");
    const QString codigo = QStringLiteral("0419") + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10,
                                               QStringLiteral("Valor do documento"))
                           + campo + CalcularDigitoDuplo(campo);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBanrisul::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString numero = PadLeft(titulo.NossoNumero(), 8, u'0');
    return numero + u'.' + CalcularDigitoDuplo(numero);
}

QString TDODaBanrisul::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    if (LayoutVersaoArquivo >= 103)
        return c.CodigoCedente.size() == 13 ? c.CodigoCedente : c.Agencia() + c.CodigoCedente;
    QString texto = c.Agencia().left(4);
    if (!c.AgenciaDigito.isEmpty())
        texto += u'-' + c.AgenciaDigito;
    return texto + u'/' + c.CodigoCedente.left(7) + u'-' + c.CodigoCedente.mid(7, 2);
}

// ---------------------------------------------------------------- CNAB 400 remittance

QString TDODaBanrisul::CodigoEmpresa() const
{
    const TDODaCedente& c = Cedente();
    return PadLeft(TrimCtrl(c.Agencia()).left(4) + OnlyNumber(c.CodigoCedente), 13, u'0');
}

void TDODaBanrisul::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    ValorTotalRemessa = platform::Currency();
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 9, QStringLiteral("01REMESSA"), QStringLiteral("Identificação do arquivo"))
        .Brancos(10, 26)
        .Num(27, 39, CodigoEmpresa(), QStringLiteral("Código da empresa"))
        .Brancos(40, 46)
        .Alfa(47, 76, Cedente().Nome, QStringLiteral("Nome da empresa"))
        .Fixo(77, 87, QStringLiteral("041BANRISUL"), QStringLiteral("Banco"))
        .Brancos(88, 94)
        .Data(95, 100, Boleto().Agora().date(), QStringLiteral("Data de gravação"))
        .Brancos(101, 394)
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBanrisul::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QDate vencimento = titulo.Vencimento();
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;

    if (titulo.CodigoMora().isEmpty())
        titulo.SetCodigoMora(QStringLiteral("0"));
    if (protesto) {
        if (TrimCtrl(titulo.Instrucao1).isEmpty())
            titulo.Instrucao1 = QStringLiteral("09");
    } else if (baixa) {
        if (TrimCtrl(titulo.Instrucao1).isEmpty())
            titulo.Instrucao1 = QStringLiteral("15");
    } else {
        titulo.Instrucao1 = QStringLiteral("23");
    }
    if (titulo.PercentualMulta > 0 && TrimCtrl(titulo.Instrucao2).isEmpty())
        titulo.Instrucao2 = QStringLiteral("18");

    QString ocorrencia = QStringLiteral("01");
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case BanrisulT::toRemessaBaixar: ocorrencia = QStringLiteral("02"); break;
    case BanrisulT::toRemessaConcederAbatimento: ocorrencia = QStringLiteral("04"); break;
    case BanrisulT::toRemessaCancelarAbatimento: ocorrencia = QStringLiteral("05"); break;
    case BanrisulT::toRemessaAlterarVencimento: ocorrencia = QStringLiteral("06"); break;
    case BanrisulT::toRemessaProtestar: ocorrencia = QStringLiteral("09"); break;
    case BanrisulT::toRemessaSustarProtesto: ocorrencia = QStringLiteral("10"); break;
    case BanrisulT::toRemessaAlterarNumeroDiasProtesto: ocorrencia = QStringLiteral("16"); break;
    default: break;
    }
    QString carteira = QStringLiteral("1");
    if (titulo.CaracTitulo == TDODaCaracTitulo::tcVinculada)
        carteira = QStringLiteral("C");
    else if (titulo.CaracTitulo == TDODaCaracTitulo::tcVendor)
        carteira = QStringLiteral("F");
    QString emissao = QStringLiteral("08");
    if (cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite)
        emissao = QStringLiteral("06");
    else if (cedente.ResponEmissao == TDODaResponEmissao::tbBancoReemite)
        emissao = QStringLiteral("04");
    const QString tipoSacado = sacado.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("01")
                               : sacado.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("02")
                                                                          : QStringLiteral("99");
    auto valorOuBrancos = [](TDODaRegistroCNAB& r, int de, int ate, platform::Currency valor, const QString& campo) {
        if (Positivo(valor))
            r.Valor(de, ate, valor, campo);
        else
            r.Brancos(de, ate);
    };
    const QString nossoNumero = PadRight(titulo.NossoNumero(), 8, u'0');

    TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 17)
        .Num(18, 30, CodigoEmpresa(), QStringLiteral("Código da empresa"))
        .Brancos(31, 37)
        .Alfa(38, 62, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Num(63, 70, nossoNumero, QStringLiteral("Nosso número"))
        .Fixo(71, 72, CalcularDigitoDuplo(nossoNumero), QStringLiteral("Dígitos do nosso número"))
        .Alfa(73, 104, titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.first(), QStringLiteral("Mensagem"))
        .Brancos(105, 107)
        .Fixo(108, 108, carteira, QStringLiteral("Carteira"))
        .Fixo(109, 110, ocorrencia, QStringLiteral("Código de ocorrência"))
        .Alfa(111, 120, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(121, 126, vencimento, QStringLiteral("Vencimento"))
        .Valor(127, 139, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Fixo(140, 142, QStringLiteral("041"), QStringLiteral("Banco"))
        .Brancos(143, 147)
        .Fixo(148, 149, emissao, QStringLiteral("Tipo de emissão"))
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("Aceite"))
        .Data(151, 156, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .AlfaDireita(157, 158, TrimCtrl(titulo.Instrucao1), QStringLiteral("Instrução 1"))
        .AlfaDireita(159, 160, TrimCtrl(titulo.Instrucao2), QStringLiteral("Instrução 2"))
        .AlfaDireita(161, 161, TrimCtrl(titulo.CodigoMora()), QStringLiteral("Código de juros"));
    if (titulo.ValorMoraJuros > 0)
        r.Num(162, 173, RoundToEven(titulo.ValorMoraJuros * 100), QStringLiteral("Juros de mora"));
    else
        r.Brancos(162, 173);
    if (titulo.DataDesconto.isValid())
        r.Data(174, 179, titulo.DataDesconto, QStringLiteral("Data do desconto"));
    else
        r.Brancos(174, 179);
    valorOuBrancos(r, 180, 192, titulo.ValorDesconto, QStringLiteral("Valor do desconto"));
    valorOuBrancos(r, 193, 205, titulo.ValorIOF, QStringLiteral("Valor do IOF"));
    valorOuBrancos(r, 206, 218, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"));
    r.Fixo(219, 220, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(235, 269, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Brancos(270, 274)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento,
              QStringLiteral("Endereço do pagador"))
        .Brancos(315, 321);
    if (titulo.PercentualMulta > 0)
        r.Num(322, 324, RoundToEven(titulo.PercentualMulta * 10), QStringLiteral("Percentual de multa"));
    else
        r.Brancos(322, 324);
    const bool jurosDepois = titulo.DataMoraJuros.isValid() && titulo.DataMoraJuros > vencimento;
    r.Num(325, 326, jurosDepois ? vencimento.daysTo(titulo.DataMoraJuros) : 0, QStringLiteral("Dias para os juros"))
        .Fixo(327, 334, PadRight(OnlyNumber(sacado.CEP), 8, u'0'), QStringLiteral("CEP do pagador"))
        .Alfa(335, 349, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(350, 351, sacado.UF, QStringLiteral("UF do pagador"))
        .Brancos(352, 369);
    if (protesto)
        r.Num(370, 371, vencimento.daysTo(titulo.DataProtesto()), QStringLiteral("Dias de protesto"));
    else if (baixa)
        r.Num(370, 371, vencimento.daysTo(titulo.DataBaixa), QStringLiteral("Dias para a baixa"));
    else
        r.Brancos(370, 371);
    r.Brancos(372, 394).Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    const QString texto = Maiusculas(r.Texto());
    ValorTotalRemessa = ValorTotalRemessa + titulo.ValorDocumento();
    linhas.append(texto);
}

void TDODaBanrisul::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Trailer CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 27)
        .Valor(28, 40, ValorTotalRemessa, QStringLiteral("Valor total da remessa"))
        .Brancos(41, 394)
        .Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 240 remittance

namespace {

QString TipoInscricao(const TDODaCedente& c)
{
    return c.TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

QString TDODaBanrisul::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const bool v103 = LayoutVersaoArquivo >= 103;
    SequenciaLote = 0;
    ValorTotalLote = platform::Currency();
    QuantidadeSegmentosR = QuantidadeSegmentosY = 0;
    QuantidadeTitulosLote = 0;

    TDODaRegistroCNAB a = Registro(QStringLiteral("Header de arquivo CNAB 240"), 240);
    a.Fixo(1, 8, QStringLiteral("04100000"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Fixo(18, 18, TipoInscricao(cedente), QStringLiteral("Tipo de inscrição"))
        .Num(19, 32, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), QStringLiteral("CNPJ/CPF"))
        .Num(33, 45, OnlyNumber(cedente.Convenio), QStringLiteral("Convênio"))
        .Brancos(46, 52)
        .Fixo(53, 53, QStringLiteral("0"))
        .Num(54, 57, OnlyNumber(cedente.Agencia()), QStringLiteral("Agência"))
        .AlfaDireita(58, 58, cedente.AgenciaDigito, QStringLiteral("Dígito da agência"))
        .Num(59, 70, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .AlfaDireita(71, 71, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(72, 72)
        .Alfa(73, 102, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Alfa(103, 132, Nome.toUpper(), QStringLiteral("Nome do banco"))
        .Brancos(133, 142)
        .Fixo(143, 143, QStringLiteral("1"), QStringLiteral("Código remessa"))
        .Fixo(144, 157, agora.toString(QStringLiteral("ddMMyyyyHHmmss")), QStringLiteral("Data e hora de geração"))
        .Num(158, 163, numeroRemessa, QStringLiteral("Número da remessa"))
        .Num(164, 166, LayoutVersaoArquivo, QStringLiteral("Versão do layout do arquivo"))
        .Zeros(167, 171)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(QStringLiteral("Header de lote CNAB 240"), 240);
    l.Fixo(1, 8, QStringLiteral("04100011"), QStringLiteral("Banco, lote e tipo de registro"))
        .Fixo(9, 11, QStringLiteral("R01"), QStringLiteral("Operação e serviço"))
        .Fixo(12, 13, v103 ? QStringLiteral("  ") : QStringLiteral("00"))
        .Num(14, 16, LayoutVersaoLote, QStringLiteral("Versão do layout do lote"))
        .Brancos(17, 17)
        .Fixo(18, 18, TipoInscricao(cedente), QStringLiteral("Tipo de inscrição"))
        .Num(19, 33, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), QStringLiteral("CNPJ/CPF"))
        .Num(34, 46, v103 ? OnlyAlphaNum(cedente.Convenio).toUpper() : OnlyNumber(cedente.Convenio),
             QStringLiteral("Convênio"))
        .Brancos(47, 53)
        .Num(54, 58, OnlyNumber(cedente.Agencia()), QStringLiteral("Agência"))
        .AlfaDireita(59, 59, cedente.AgenciaDigito, QStringLiteral("Dígito da agência"))
        .Num(60, 71, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .AlfaDireita(72, 72, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(73, 73);
    if (v103)
        l.Alfa(74, 103, cedente.Nome, QStringLiteral("Nome da empresa"));
    else
        l.AlfaDireita(74, 103, cedente.Nome, QStringLiteral("Nome da empresa"));
    l.Brancos(104, 183)
        .Num(184, 191, numeroRemessa, QStringLiteral("Número da remessa"))
        .Data(192, 199, agora.date(), QStringLiteral("Data de gravação"))
        .Fixo(200, 207, v103 ? QString(8, u' ') : QString(8, u'0'))
        .Brancos(208, 240);
    return a.Texto() + QStringLiteral("\r\n") + l.Texto();
}

QString TDODaBanrisul::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const bool v103 = LayoutVersaoArquivo >= 103;
    const QString chavePix = const_cast<TDODaCedente&>(cedente).PIX().Chave;
    const QDate vencimento = titulo.Vencimento();

    QString movimento = QStringLiteral("01");
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case BanrisulT::toRemessaBaixar: movimento = QStringLiteral("02"); break;
    case BanrisulT::toRemessaConcederAbatimento: movimento = QStringLiteral("04"); break;
    case BanrisulT::toRemessaCancelarAbatimento: movimento = QStringLiteral("05"); break;
    case BanrisulT::toRemessaAlterarVencimento: movimento = QStringLiteral("06"); break;
    case BanrisulT::toRemessaProtestar: movimento = QStringLiteral("09"); break;
    case BanrisulT::toRemessaCancelarInstrucaoProtestoBaixa: movimento = QStringLiteral("18"); break;
    case BanrisulT::toRemessaCancelarInstrucaoProtesto: movimento = QStringLiteral("19"); break;
    case BanrisulT::toRemessaOutrasOcorrencias: movimento = QStringLiteral("31"); break;
    case BanrisulT::toRemessaAlterarJurosMora: movimento = QStringLiteral("12"); break;
    case BanrisulT::toRemessaAlterarMulta: movimento = QStringLiteral("14"); break;
    default: break;
    }
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "02"}, {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"LC", "07"},
                     {"NP", "12"}, {"PC", "22"},  {"CC", "31"}, {"BDP", "32"}, {"OUTROS", "99"}};
    QString especie = QStringLiteral("02");
    for (const auto& e : kEspecies)
        if (TrimCtrl(titulo.EspecieDoc) == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    QString carteira = QStringLiteral("1");
    QString contrato;
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcSimples: contrato = QStringLiteral("805076"); break;
    case TDODaCaracTitulo::tcVinculada: carteira = QStringLiteral("2"); break;
    case TDODaCaracTitulo::tcCaucionada: carteira = QStringLiteral("3"); break;
    case TDODaCaracTitulo::tcDescontada:
        carteira = QStringLiteral("4");
        contrato = QStringLiteral("603015");
        break;
    default: break;
    }
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    // A blank left by an earlier remittance counts as empty, so the same slips can be written again.
    if (TrimCtrl(titulo.Instrucao2).isEmpty())
        titulo.Instrucao2 = baixa ? QStringLiteral("1") : QStringLiteral(" ");
    else if (!QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(TrimCtrl(titulo.Instrucao2)))
        throw EDODaBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    QString protesto = QStringLiteral("000");
    if (titulo.DataProtesto().isValid()) {
        const qint64 dias = qAbs(titulo.DataProtesto().daysTo(vencimento));
        if (dias != 0)
            protesto = QStringLiteral("1") + IntToStrZeroCampo(dias, 2, QStringLiteral("Dias de protesto"));
    }
    if (v103 && CodigoProtesto(titulo) == QLatin1String("3"))
        protesto = QStringLiteral("300");

    QString juros = QString(24, u'0');
    if (!v103) {
        if (titulo.DataMoraJuros.isValid())
            juros = QStringLiteral("1") + titulo.DataMoraJuros.toString(QStringLiteral("ddMMyyyy"))
                    + IntToStrZeroCampo(RoundToEven(titulo.ValorMoraJuros * 100), 15, QStringLiteral("Juros de mora"));
    } else {
        juros = QStringLiteral("3") + QString(23, u'0');
        const int tipo = StrToIntDef(titulo.CodigoMora(), 0);
        if (titulo.CaracTitulo != TDODaCaracTitulo::tcDescontada && titulo.ValorMoraJuros > 0 && (tipo == 1 || tipo == 2)) {
            if (tipo == 2 && titulo.ValorMoraJuros > 99.99)
                throw EDODaBoleto(QString::fromUtf8("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
            juros = QString::number(tipo)
                    + (titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros.toString(QStringLiteral("ddMMyyyy"))
                                                      : QString(8, u'0'))
                    + IntToStrZeroCampo(RoundToEven(titulo.ValorMoraJuros * 100), 15, QStringLiteral("Juros de mora"));
        }
    }
    const bool desconto = Positivo(titulo.ValorDesconto);
    const QString distribuicao = !v103 ? QStringLiteral("0")
                                 : !chavePix.isEmpty() ? QStringLiteral("P")
                                 : cedente.IdentDistribuicao == TDODaIdentDistribuicao::tbClienteDistribui ? QStringLiteral("2")
                                                                                                           : QStringLiteral("1");
    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++SequenciaLote;
        return r.Fixo(1, 8, QStringLiteral("04100013"), QStringLiteral("Banco, lote e tipo de registro"))
            .Num(9, 13, SequenciaLote, QStringLiteral("Número do registro no lote"))
            .Fixo(14, 14, segmento, QStringLiteral("Segmento"))
            .Brancos(15, 15)
            .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"));
    };

    QStringList segmentos;
    TDODaRegistroCNAB p = Registro(QStringLiteral("Segmento P CNAB 240"), 240);
    inicio(p, QStringLiteral("P"))
        .Num(18, 22, OnlyNumber(cedente.Agencia()), QStringLiteral("Agência"))
        .AlfaDireita(23, 23, cedente.AgenciaDigito, QStringLiteral("Dígito da agência"))
        .Num(24, 35, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .AlfaDireita(36, 36, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(37, 37)
        .Num(38, 47, OnlyNumber(NossoNumeroFormatado(titulo)), QStringLiteral("Nosso número"))
        .Brancos(48, 57)
        .Fixo(58, 58, carteira, QStringLiteral("Carteira"))
        .Fixo(59, 59, QStringLiteral("1"))
        .Fixo(60, 60, v103 ? QStringLiteral("1") : QStringLiteral("0"))
        .Fixo(61, 61, cedente.ResponEmissao == TDODaResponEmissao::tbCliEmite ? QStringLiteral("2") : QStringLiteral("1"),
              QStringLiteral("Emissão"))
        .Fixo(62, 62, distribuicao, QStringLiteral("Distribuição"))
        .Alfa(63, 77, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(78, 85, vencimento, QStringLiteral("Vencimento"))
        .Valor(86, 100, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Zeros(101, 105)
        .Fixo(106, 106, QStringLiteral("0"))
        .Alfa(107, 108, especie, QStringLiteral("Espécie"))
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("Aceite"))
        .Data(110, 117, titulo.DataProcessamento.date(), QStringLiteral("Data de processamento"))
        .Fixo(118, 141, juros, QStringLiteral("Juros"))
        .Fixo(142, 142, desconto ? (titulo.DataDesconto.isValid() ? QStringLiteral("1") : QStringLiteral("3"))
                                 : QStringLiteral("0"),
              QStringLiteral("Código do desconto"))
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), QStringLiteral("Data do desconto"))
        .Valor(151, 165, desconto ? titulo.ValorDesconto : platform::Currency(), QStringLiteral("Valor do desconto"))
        .Valor(166, 180, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(181, 195, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
              QStringLiteral("Uso da empresa"))
        .Fixo(221, 223, protesto, QStringLiteral("Protesto"))
        .Alfa(224, 224, TrimCtrl(titulo.Instrucao2), QStringLiteral("Código de baixa"));
    if (titulo.DataBaixa.isValid())
        p.Num(225, 227, qAbs(titulo.DataBaixa.daysTo(vencimento)), QStringLiteral("Dias para a baixa"));
    else
        p.Brancos(225, 227);
    p.Fixo(228, 229, QStringLiteral("09"), QStringLiteral("Código da moeda"))
        .Num(230, 239, v103 ? contrato : QString(), QStringLiteral("Contrato"))
        .Fixo(240, 240, v103 ? QStringLiteral("1") : QStringLiteral(" "));
    segmentos.append(p.Texto());

    TDODaRegistroCNAB q = Registro(QStringLiteral("Segmento Q CNAB 240"), 240);
    QString cep = sacado.CEP;
    cep.remove(cep.indexOf(u'-'), cep.contains(u'-') ? 1 : 0);
    inicio(q, QStringLiteral("Q"))
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("1")
                      : sacado.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("2")
                                                                 : QStringLiteral("9"),
              QStringLiteral("Tipo de inscrição do pagador"))
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(34, 73, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento,
              QStringLiteral("Endereço do pagador"))
        .Alfa(114, 128, sacado.Bairro, QStringLiteral("Bairro do pagador"))
        .Num(129, 136, cep, QStringLiteral("CEP do pagador"))
        .Alfa(137, 151, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(152, 153, sacado.UF, QStringLiteral("UF do pagador"))
        .Zeros(154, 169)
        .Brancos(170, 209)
        .Zeros(210, 212)
        .Brancos(213, 240);
    segmentos.append(q.Texto());

    if (titulo.PercentualMulta > 0) {
        ++QuantidadeSegmentosR;
        // Half away from zero; a percentage keeps one decimal and a trailing zero.
        const qint64 multa = titulo.MultaValorFixo ? qRound64(titulo.PercentualMulta * 100)
                                                   : qRound64(titulo.PercentualMulta * 10) * 10;
        TDODaRegistroCNAB r = Registro(QStringLiteral("Segmento R CNAB 240"), 240);
        inicio(r, QStringLiteral("R"))
            .Fixo(18, 18, QStringLiteral("0"))
            .Zeros(19, 26)
            .Zeros(27, 41)
            .Fixo(42, 42, QStringLiteral("0"))
            .Zeros(43, 50)
            .Zeros(51, 65)
            .Fixo(66, 66, titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("Código da multa"))
            .Data(67, 74, titulo.DataMulta, QStringLiteral("Data da multa"))
            .Num(75, 89, multa, QStringLiteral("Multa"))
            .Brancos(90, 99)
            .Brancos(100, 139)
            .Brancos(140, 179);
        if (v103)
            r.Brancos(180, 199).Zeros(200, 207).Zeros(208, 210).Zeros(211, 215).Brancos(216, 216).Zeros(217, 228)
                .Brancos(229, 230).Fixo(231, 231, QStringLiteral("0")).Brancos(232, 240);
        else
            r.Zeros(180, 182).Zeros(183, 186).Zeros(187, 199).Zeros(200, 207).Brancos(208, 240);
        segmentos.append(r.Texto());
    }

    if (!chavePix.isEmpty()) {
        ++QuantidadeSegmentosY;
        TDODaRegistroCNAB y = Registro(QStringLiteral("Segmento Y-04 CNAB 240"), 240);
        inicio(y, QStringLiteral("Y"))
            .Fixo(18, 19, QStringLiteral("04"))
            .Brancos(20, 80)
            .Fixo(81, 81, QStringLiteral("5"))
            .Brancos(82, 240);
        segmentos.append(y.Texto());
    }

    TDODaListadeNFes& notas = titulo.ListaDadosNFe();
    if (v103 && notas.Count() > 0 && Positivo(notas[0].ValorNFe)) {
        ++QuantidadeSegmentosY;
        TDODaRegistroCNAB y = Registro(QStringLiteral("Segmento Y-52 CNAB 240"), 240);
        inicio(y, QStringLiteral("Y")).Fixo(18, 19, QStringLiteral("52"));
        for (int i = 0; i < 2; ++i) {
            const int de = 20 + 82 * i;
            if (i < notas.Count()) {
                const TDODaDadosNFe& n = notas[i];
                y.Alfa(de, de + 14, n.NumNFe, QStringLiteral("Número da nota"))
                    .Valor(de + 15, de + 29, n.ValorNFe, QStringLiteral("Valor da nota"))
                    .Data(de + 30, de + 37, n.EmissaoNFe, QStringLiteral("Emissão da nota"))
                    .Alfa(de + 38, de + 81, n.ChaveNFe, QStringLiteral("Chave da nota"));
            } else {
                y.Brancos(de, de + 14).Zeros(de + 15, de + 81);
            }
        }
        y.Brancos(184, 240);
        segmentos.append(y.Texto());
    }
    ++QuantidadeTitulosLote;
    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TDODaBanrisul::GerarTrailerRemessaCNAB240(QStringList&)
{
    // Header and trailer of the batch, and every segment written (P and Q of each slip, R and Y).
    const qint64 registrosLote = 2 + 2 * qint64(QuantidadeTitulosLote) + QuantidadeSegmentosR + QuantidadeSegmentosY;
    TDODaRegistroCNAB l = Registro(QStringLiteral("Trailer de lote CNAB 240"), 240);
    l.Fixo(1, 8, QStringLiteral("04100015"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, registrosLote, QStringLiteral("Quantidade de registros do lote"))
        .Num(24, 29, QuantidadeTitulosLote, QStringLiteral("Quantidade de títulos"))
        .Valor(30, 46, ValorTotalLote, QStringLiteral("Valor total dos títulos"));
    if (LayoutVersaoLote >= 60)
        l.Zeros(47, 115).Brancos(116, 240);
    else
        l.Zeros(47, 123).Brancos(124, 240);
    TDODaRegistroCNAB a = Registro(QStringLiteral("Trailer de arquivo CNAB 240"), 240);
    a.Fixo(1, 8, QStringLiteral("04199999"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, 1, QStringLiteral("Quantidade de lotes"))
        .Num(24, 29, registrosLote + 2, QStringLiteral("Quantidade de registros do arquivo"))
        .Zeros(30, 35)
        .Brancos(36, 240);
    QuantidadeSegmentosR = QuantidadeSegmentosY = 0;
    QuantidadeTitulosLote = 0;
    SequenciaLote = 0;
    ValorTotalLote = platform::Currency();
    return l.Texto() + QStringLiteral("\r\n") + a.Texto();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBanrisul::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240()) {
        for (const TCodigoTipo& c : kBanrisulCodigo240)
            if (c.codigo == codigo)
                return c.tipo;
    } else {
        for (const TCodigoTipo& c : kBanrisulCodigo400)
            if (c.codigo == codigo)
                return c.tipo;
    }
    for (const TCodigoTipo& c : kCodigoComum)
        if (c.codigo == codigo)
            return c.tipo;
    return BanrisulT::toRetornoOutrasOcorrencias;
}

QString TDODaBanrisul::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    auto procurar = [tipo](const auto& tabela) -> QString {
        for (const TCodigoTipo& c : tabela)
            if (c.tipo == tipo)
                return c.codigo > 99 ? QString::number(c.codigo) : IntToStrZero(c.codigo, 2);
        return QString();
    };
    QString codigo = IsCNAB240() ? procurar(kTipo240) : procurar(kTipo400);
    if (codigo.isEmpty())
        codigo = procurar(kTipoComum);
    return codigo.isEmpty() ? QStringLiteral("02") : codigo;
}

QString TDODaBanrisul::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    if (IsCNAB240()) {
        for (const TCodigoTexto& t : kTexto240)
            if (t.codigo == codigo)
                return QString::fromUtf8(t.texto);
        return QString();
    }
    for (const TCodigoTexto& t : kTexto400)
        if (t.codigo == codigo)
            return QString::fromUtf8(t.texto);
    return QString::fromUtf8("Outras ocorrências");
}

QString TDODaBanrisul::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    const int numero = StrToIntDef(motivo, 0);
    const QString outro = IntToStrZero(numero, 2) + QStringLiteral(" - Outros Motivos");
    auto lista = [numero, &outro](std::initializer_list<std::pair<int, const char*>> textos) {
        for (const auto& t : textos)
            if (t.first == numero)
                return QString::fromUtf8(t.second);
        return outro;
    };
    switch (tipo) {
    case BanrisulT::toRetornoAlteracaoDadosRejeitados:
    case BanrisulT::toRetornoInstrucaoRejeitada:
    case BanrisulT::toRetornoRegistroRecusado:
        for (const char* texto : kBanrisulRejeicoes)
            if (numero > 0 && QLatin1String(texto, 2) == IntToStrZero(numero, 2))
                return QString::fromUtf8(texto);
        return outro;
    case BanrisulT::toRetornoBaixado:
        if (numero == 0)
            return motivo == QLatin1String("AA") ? QStringLiteral("Baixa por pagamento") : outro;
        return lista({{9, "Comandado Banco"}, {10, "Comandado cliente Arquivo"}, {11, "Comandado cliente On-Line"},
                      {12, "Decurso prazo - cliente"}});
    case BanrisulT::toRetornoDebitoTarifas:
        if (numero == 0)
            return motivo == QLatin1String("AA") ? QString::fromUtf8("Tarifa de formulário Pré-Impresso") : outro;
        return lista({{1, "Tarifa de extrato de posição"},
                      {2, "Tarifa de manutenção de título vencido"},
                      {3, "Tarifa de sustação e envio para cartório"},
                      {4, "Tarifa de protesto"},
                      {5, "Tarifa de outras instruções"},
                      {6, "Tarifa de outras ocorrências(Registro/Liquidação)"},
                      {7, "Tarifa de envio de duplicata ao sacado"},
                      {8, "Custas de protesto"},
                      {9, "Custas de Sustação de Protesto"},
                      {10, "Custas do cartório distribuidor"},
                      {11, "Reservado"}});
    case BanrisulT::toRetornoLiquidado:
    case BanrisulT::toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return lista({{1, "Por saldo - Reservado"},
                      {2, "Por conta (parcial)"},
                      {3, "No próprio banco"},
                      {4, "Compensação Eletrônica"},
                      {5, "Compensação Convencional"},
                      {6, "Por meio Eletrônico"},
                      {7, "Reservado"},
                      {8, "Em Cartório"}});
    case BanrisulT::toRetornoRegistroConfirmado:
        return motivo == QLatin1String("A4") ? QStringLiteral("Sacado DDA") : outro;
    case BanrisulT::toRetornoTituloEmSer:
        return lista({{70, "Título não selecionado por erro no CNPJ/CPF ou endereço"},
                      {76, "Banco aguarda cópia autenticada do documento"},
                      {77, "Título selecionado falta seu número"},
                      {78, "Título rejeitado pelo cartório por estar irregular"},
                      {79, "Título não selecionado - praça não atendida"},
                      {80, "Cartório aguarda autorização para protestar por edital"},
                      {90, "Protesto sustado por solicitação do cedente"},
                      {91, "Protesto sustado por alteração no vencimento"},
                      {92, "Aponte cobrado de título sustado"},
                      {93, "Protesto sustado por alteração no prazo do protesto"},
                      {95, "Entidade Pública"},
                      {97, "Título em cartório"}});
    default: return outro;
    }
}

TDODaTipoOcorrencia TDODaBanrisul::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return BanrisulT::toRemessaBaixar;
    case 4: return BanrisulT::toRemessaConcederAbatimento;
    case 5: return BanrisulT::toRemessaCancelarAbatimento;
    case 6: return BanrisulT::toRemessaAlterarVencimento;
    case 9: return BanrisulT::toRemessaProtestar;
    case 10: return BanrisulT::toRemessaSustarProtesto;
    case 16: return BanrisulT::toRemessaAlterarNumeroDiasProtesto;
    default: return BanrisulT::toRemessaRegistrar;
    }
}

// ---------------------------------------------------------------- return files

namespace {

void AdicionarMotivos(TDODaBanrisul& layout, TDODaTitulo& titulo, const TDODaLinhaCNAB& l, int de, int ate)
{
    for (int c = de; c <= ate; c += 2) {
        const QString motivo = l.Alfa(c, c + 1);
        if (motivo == QLatin1String("  ") || motivo.isEmpty())
            continue;
        titulo.MotivoRejeicaoComando.append(motivo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            layout.DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, motivo.trimmed()));
    }
}

} // namespace

void TDODaBanrisul::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw EDODaBoleto(u'"' + boleto.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ")
                          + Nome.toUpper());
    const QString falha = QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"")
                          + boleto.NomeArqRetorno + QStringLiteral("\" do(a) ") + Nome.toUpper();
    // A file cut before its trailer would lose its last title unseen.
    if (linhas.size() < 3 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != QLatin1String("9"))
        throw EDODaBoleto(falha);
    const TDODaLinhaCNAB lote(linhas.at(1), 1);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString convenio = lote.Alfa(34, 46).trimmed();
    const QString agencia = lote.Alfa(54, 58).trimmed();
    const QString agenciaDigito = lote.Alfa(59, 59).trimmed();
    const QString conta = lote.Alfa(60, 71).trimmed();
    const QString contaDigito = lote.Alfa(72, 72).trimmed();
    const QString documento = OnlyAlphaNum(lote.Alfa(20, 33)).toUpper();
    boleto.NumeroArquivo = h.Num(158, 163);
    boleto.DataArquivo = BanrisulDataDe(h.Alfa(144, 145), h.Alfa(146, 147), h.Alfa(148, 151));
    boleto.DataCreditoLanc = BanrisulDataDe(lote.Alfa(200, 201), lote.Alfa(202, 203), lote.Alfa(204, 207));

    bool falhou = false;
    try {
        ValidarCedenteRetorno(agencia, conta, documento, false);
        cedente.Nome = nome;
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Convenio = convenio;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    } catch (const EDODaBoleto&) {
        throw EDODaBoleto(falha);
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 2; i < linhas.size() - 3; ++i) {
        const TDODaLinhaCNAB t(linhas.at(i), i);
        if (t.Alfa(14, 14) != QLatin1String("T"))
            continue;
        const TDODaLinhaCNAB u(linhas.at(i + 1), i + 1);
        const TDODaLinhaCNAB y(linhas.at(i + 2), i + 2);
        const bool temY = y.Alfa(14, 14) == QLatin1String("Y");
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        try {
            TDODaSacado& sacado = titulo.Sacado();
            const QString pessoa = t.Alfa(133, 133);
            if (pessoa == QLatin1String("1")) {
                sacado.Pessoa = TDODaPessoa::pFisica;
                sacado.CNPJCPF = t.Alfa(138, 148);
            } else if (pessoa == QLatin1String("2")) {
                sacado.Pessoa = TDODaPessoa::pJuridica;
                sacado.CNPJCPF = t.Alfa(135, 148);
            } else {
                sacado.Pessoa = TDODaPessoa::pOutras;
                sacado.CNPJCPF = t.Alfa(134, 148);
            }
            sacado.NomeSacado = t.Alfa(149, 188).trimmed();
            titulo.NumeroDocumento = t.Alfa(59, 73).trimmed();
            const QString seu = t.Alfa(106, 130);
            titulo.SeuNumero = seu.trimmed().isEmpty() ? titulo.NumeroDocumento : seu;
            titulo.SetCarteira(t.Alfa(58, 58));
            titulo.SetNossoNumero(t.Alfa(38, 37 + TamanhoMaximoNossoNum).trimmed());
            titulo.SetVencimento(BanrisulDataDe(t.Alfa(74, 75), t.Alfa(76, 77), t.Alfa(78, 81)));
            titulo.SetValorDocumento(t.Valor(82, 96));
            titulo.ValorDespesaCobranca = t.Valor(199, 213);
            titulo.ValorMoraJuros = u.Valor(18, 32).toDouble();
            titulo.ValorDesconto = u.Valor(33, 47);
            titulo.ValorAbatimento = u.Valor(48, 62);
            titulo.ValorIOF = u.Valor(63, 77);
            titulo.ValorPago = u.Valor(78, 92);
            titulo.ValorRecebido = u.Valor(93, 107);
            titulo.ValorOutrasDespesas = u.Valor(108, 122);
            titulo.ValorOutrosCreditos = u.Valor(123, 137);
            titulo.DataOcorrencia = BanrisulDataDe(u.Alfa(138, 139), u.Alfa(140, 141), u.Alfa(142, 145));
            titulo.DataCredito = BanrisulDataDe(u.Alfa(146, 147), u.Alfa(148, 149), u.Alfa(150, 153));
            const QString ocorrencia = t.Alfa(16, 17);
            titulo.OcorrenciaOriginal().Tipo =
                CodigoParaTipoOcorrencia(ocorrencia == QLatin1String("AB") ? 999 : StrToIntDef(ocorrencia, 0));
            AdicionarMotivos(*this, titulo, t, 214, 222);
            if (temY) {
                const QString url = y.Alfa(82, 158).trimmed();
                if (!url.isEmpty())
                    titulo.QrCode().GerarQRCodeDinamico(url, y.Alfa(159, 193).trimmed(), titulo);
            }
        } catch (const std::exception&) {
            falhou = true;
        }
    }
    if (falhou)
        throw EDODaBoleto(falha);
}

void TDODaBanrisul::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(u'"' + boleto.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ")
                          + Nome.toUpper());
    // A file cut before its trailer would lose its last title unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));
    // The file's nosso números carry their two control digits: ten digits while the file is read.
    // The width is put back afterwards, so that slips made later keep their eight digits (with ten,
    // their printed form and barcode would take the first eight of a zero-filled number).
    struct Restaurar {
        TDODaBanrisul* layout;
        int tamanho;
        ~Restaurar() { layout->TamanhoMaximoNossoNum = tamanho; }
    } restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 10;

    const QString nome = h.Alfa(47, 76).trimmed();
    QString agencia = h.Alfa(27, 30).trimmed();
    QString codigo = h.Alfa(31, 39).trimmed();
    if (OnlyNumber(agencia + codigo).size() == 12) {
        agencia = PadLeft(h.Alfa(27, 29).trimmed(), 4, u'0');
        codigo = h.Alfa(30, 38).trimmed();
    }
    boleto.NumeroArquivo = h.Num(386, 394);
    boleto.DataArquivo = BanrisulDataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100));
    if (!boleto.LeCedenteRetorno
        && (agencia != OnlyNumber(cedente.Agencia()) || codigo != OnlyNumber(cedente.CodigoCedente)))
        throw EDODaBoleto(QStringLiteral("Agência\\Conta do arquivo inválido"));

    cedente.Nome = nome;
    cedente.Convenio.clear();
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito.clear();
    cedente.SetConta(codigo);
    cedente.ContaDigito.clear();
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linha, i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SetNossoNumero(l.Alfa(63, 72));
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(147, 152) != 0)
            titulo.SetVencimento(BanrisulDataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = BanrisulDataDe(l.Alfa(296, 297), l.Alfa(298, 299), l.Alfa(300, 301));
        titulo.DataOcorrencia = BanrisulDataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia == 3 || ocorrencia == 16 || ocorrencia == 18)
            AdicionarMotivos(*this, titulo, l, 383, 391);
    }
}

} // namespace doda
