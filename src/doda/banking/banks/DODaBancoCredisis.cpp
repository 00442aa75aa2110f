#include "DODaBancoCredisis.h"
#include "DODaBancoMotivosAmazonia.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::CodigoTipo;
using apoio::Texto;
namespace amazonia = apoio::amazonia;

const CodigoTipo kCredisisOcorrencias240[] = {
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {15, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoLiquidadoSemRegistro},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {50, T::toRetornoChequePendenteCompensacao},
};

const CodigoTipo kOcorrencias400[] = {
    {3, T::toRetornoComandoRecusado},
    {5, T::toRetornoLiquidadoSemRegistro},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante},
    {10, T::toRetornoBaixaSolicitada},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora},
    {20, T::toRetornoDebitoEmConta},
    {21, T::toRetornoNomeSacadoAlterado},
    {22, T::toRetornoEnderecoSacadoAlterado},
    {24, T::toRetornoProtestoSustado},
    {25, T::toRetornoJurosDispensados},
    {28, T::toRetornoManutencaoTituloVencido},
    {31, T::toRetornoDescontoConcedido},
    {32, T::toRetornoDescontoCancelado},
    {33, T::toRetornoDescontoRetificado},
    {34, T::toRetornoAlterarDataDesconto},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, T::toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, T::toRetornoDispensarIndexador},
    {38, T::toRetornoDispensarPrazoLimiteRecebimento},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento},
    {46, T::toRetornoChequePendenteCompensacao},
    {72, T::toRetornoTipoCobrancaAlterado},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto},
    {98, T::toRetornoDebitoCustasAntecipadas},
};

const CodigoTipo kOcorrenciasComuns[] = {
    {2, T::toRetornoRegistroConfirmado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEntradaEmCartorio},
    {44, T::toRetornoChequeDevolvido},
};

const Texto kTextos240[] = {
    {2, "02 – Entrada confirmada"},
    {3, "03 – Entrada Rejeitada"},
    {4, "04 – Transferência de Carteira/Entrada"},
    {5, "05 – Transferência de Carteira/Baixa"},
    {6, "06 – Liquidação"},
    {9, "09 – Baixa"},
    {11, "11 – Títulos em Carteira (em ser)"},
    {12, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15 – Franco de Pagamento"},
    {17, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23 – Remessa a Cartório"},
    {24, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, "25 – Protestado e Baixado"},
    {26, "26 – Instrução Rejeitada"},
    {27, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28 – Débito de Tarifas/Custas"},
    {29, "29 – Ocorrências do Sacado"},
    {30, "30 – Alteração de Dados Rejeitada"},
    {44, "44 – Título pago com cheque devolvido"},
    {50, "50 – Título pago com cheque pendente de compensação"},
};

const Texto kTextos400[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Confirmação de alteração de juros de mora"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {28, "28-Manutenção de titulo vencido"},
    {31, "31-Conceder desconto"},
    {32, "32-Não conceder desconto"},
    {33, "33-Retificar desconto"},
    {34, "34-Alterar data para desconto"},
    {35, "35-Cobrar multa"},
    {36, "36-Dispensar multa"},
    {37, "37-Dispensar indexador"},
    {38, "38-Dispensar prazo limite para recebimento"},
    {39, "39-Alterar prazo limite para recebimento"},
    {44, "44-Título pago com cheque devolvido"},
    {46, "46-Título pago com cheque, aguardando compensação"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

// CNAB 240 rejections.
const Texto kM4[] = {
    {1, "Codigo do banco invalido"},
    {2, "Codigo do registro detalhe invalido"},
    {3, "Codigo do segmento invalido"},
    {4, "Codigo do movimento nao permitido para carteira"},
    {5, "Codigo de movimento invalido"},
    {6, "Tipo/numero de inscricao do cedente Invalidos"},
    {7, "Agencia/Conta/DV invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"},
    {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do bloqueto invalida"},
    {14, "Identificacao da distribuicao do bloqueto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"},
    {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"},
    {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {23, "Aceite invalido"},
    {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"},
    {26, "Codigo de juros de mora invalido"},
    {27, "Valor/Taxa de juros de mora invalido"},
    {28, "Codigo do desconto invalido"},
    {29, "Valor do desconto maior ou igual ao valor do titulo "},
    {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"},
    {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"},
    {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"},
    {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"},
    {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"},
    {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"},
    {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"},
    {45, "Nome do sacado nao informado"},
    {46, "Tipo/numero de inscricao do sacado invalidos"},
    {47, "Endereco do sacado nao informado"},
    {48, "CEP invalido"},
    {49, "CEP sem praca de cobranca /nao localizado"},
    {50, "CEP referente a um Banco Correspondente"},
    {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"},
    {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/Avalista nao informado"},
    {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"},
    {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"},
    {59, "Valor/Percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"},
    {61, "Alteracao da agencia cobradora/dv invalida"},
    {62, "Tipo de impressao invalido"},
    {63, "Entrada para titulo ja cadastrado"},
    {64, "Numero da linha invalido"},
    {65, "Codigo do banco para debito invalido"},
    {66, "Agencia/conta/DV para debito invalido"},
    {67, "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "Arquivo em duplicidade"},
    {99, "Contrato inexistente"},
};

// CNAB 240 liquidations and write-offs.
const Texto kM5[] = {
    {1, "Por saldo"},
    {2, "Parcial"},
    {3, "No proprio banco"},
    {4, "Compensacao eletronica"},
    {5, "Compensacao convencional"},
    {6, "Por meio eletronico"},
    {7, "Apos feriado local"},
    {8, "Em cartorio"},
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {30, "Liquidação no Guichê de Caixa em cheque"},
};

// Write-offs of both layouts (code 15 depends on the layout).
const Texto kM7[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};

template <std::size_t N>
bool CredisisProcurar(const Texto (&tabela)[N], int codigo, QString& texto)
{
    for (const Texto& t : tabela)
        if (t.codigo == codigo) {
            texto = QString::fromUtf8(t.texto);
            return true;
        }
    return false;
}

// A number the layout cannot do without: anything else stops the work with the conversion error.
int CredisisNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor) || valor < INT32_MIN || valor > INT32_MAX)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

QString CredisisUltimaLinhaNaoETrailer(const TDODaBoleto& boleto)
{
    return boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s;
}

} // namespace

TDODaBancoCredisis::TDODaBancoCredisis(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 97;
    Digito = 3;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    CodigosMoraAceitos = u"123"_s;
    Nome = u"CrediSIS"_s;
}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoCredisis::DigitoNossoNumero(const TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.Documento = titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.SomaDigitos() % 11;
    return resto == 0 ? u"1"_s : resto == 1 ? u"0"_s : QString::number(11 - resto);
}

QString TDODaBancoCredisis::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return DigitoNossoNumero(titulo);
}

QString TDODaBancoCredisis::NossoNumeroCompleto(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const int numero = CredisisNumeroEstrito(OnlyNumber(titulo.NossoNumero()));
    return IntToStrZero(Numero, 3) + DigitoNossoNumero(titulo) + doda::PadLeft(OnlyNumber(cedente.Agencia()), 4, u'0')
           + doda::PadLeft(OnlyNumber(cedente.Convenio), 6, u'0') + IntToStrZero(numero, 6);
}

QString TDODaBancoCredisis::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return NossoNumeroCompleto(titulo);
}

QString TDODaBancoCredisis::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + u"00000"_s + NossoNumeroCompleto(titulo);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoCredisis::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    qint64 conta = 0;
    if (!StrIsInteger(c.Conta(), &conta) || conta < INT32_MIN || conta > INT32_MAX)
        conta = 0;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(conta) + u'-' + c.ContaDigito;
}

QString TDODaBancoCredisis::CarteiraFormatada(const TDODaTitulo& titulo)
{
    const QString& modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + u'/' + modalidade;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoCredisis::CodigoParaTipoOcorrencia(int codigo)
{
    auto procurar = [codigo](const auto& tabela, T& tipo) {
        for (const CodigoTipo& c : tabela)
            if (c.codigo == codigo) {
                tipo = c.tipo;
                return true;
            }
        return false;
    };
    T tipo = T::toRetornoOutrasOcorrencias;
    if (IsCNAB240() ? procurar(kCredisisOcorrencias240, tipo) : procurar(kOcorrencias400, tipo))
        return tipo;
    procurar(kOcorrenciasComuns, tipo);
    return tipo;
}

QString TDODaBancoCredisis::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    auto procurar = [tipo](const auto& tabela) {
        for (const CodigoTipo& c : tabela)
            if (c.tipo == tipo)
                return IntToStrZero(c.codigo, 2);
        return QString();
    };
    QString codigo = IsCNAB240() ? procurar(kCredisisOcorrencias240) : procurar(kOcorrencias400);
    if (codigo.isEmpty())
        codigo = procurar(kOcorrenciasComuns);
    if (codigo.isEmpty() && tipo == T::toRetornoRegistroRecusado)
        codigo = u"03"_s;
    return codigo.isEmpty() ? u"02"_s : codigo;
}

QString TDODaBancoCredisis::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    QString texto;
    if (IsCNAB240())
        CredisisProcurar(kTextos240, codigo, texto);
    else
        CredisisProcurar(kTextos400, codigo, texto);
    return texto;
}

QString TDODaBancoCredisis::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    if (IsCNAB240()) {
        switch (tipo) {
        case T::toRetornoRegistroRecusado: CredisisProcurar(kM4, motivo, texto); break;
        case T::toRetornoBaixaAutomatica:
        case T::toRetornoLiquidado:
        case T::toRetornoLiquidadoSemRegistro: CredisisProcurar(kM5, motivo, texto); break;
        case T::toRetornoDebitoTarifas: CredisisProcurar(amazonia::kMotivosTarifas, motivo, texto); break;
        default: break;
        }
    } else {
        switch (tipo) {
        case T::toRetornoComandoRecusado: CredisisProcurar(amazonia::kMotivosRecusa, motivo, texto); break;
        case T::toRetornoLiquidado:
        case T::toRetornoLiquidadoEmCartorio:
        case T::toRetornoLiquidadoPorConta:
        case T::toRetornoLiquidadoSaldoRestante:
        case T::toRetornoLiquidadoSemRegistro: CredisisProcurar(amazonia::kMotivosLiquidacao, motivo, texto); break;
        case T::toRetornoTipoCobrancaAlterado:
        case T::toRetornoTituloPagoEmCheque: CredisisProcurar(amazonia::kMotivosTipoCobranca, motivo, texto); break;
        default: break;
        }
    }
    switch (tipo) {
    case T::toRetornoBaixaAutomatica:
    case T::toRetornoBaixaSolicitada:
    case T::toRetornoDebitoEmConta:
        if (motivo == 15)
            texto = IsCNAB240() ? u"15-Título Excluído"_s : u"15-Protestado"_s;
        else
            CredisisProcurar(kM7, motivo, texto);
        break;
    case T::toRetornoRegistroConfirmado: CredisisProcurar(amazonia::kMotivosConfirmacao, motivo, texto); break;
    default: break;
    }
    return texto;
}

// ---------------------------------------------------------------- CNAB 400 remittance

QString TDODaBancoCredisis::MontarNossoNumeroRemessa(TDODaTitulo& titulo)
{
    const QString convenio = Cedente().Convenio;
    const QString nosso = titulo.NossoNumero();
    const int maximo = AjustarNossoNumero(titulo.Carteira(), nosso, convenio);
    if ((titulo.Carteira() == u"16"_s || titulo.Carteira() == u"18"_s) && convenio.size() == 6 && maximo == 17)
        return doda::PadLeft(nosso, 17, u'0');
    if (convenio.size() <= 4)
        return doda::PadLeft(convenio, 4, u'0') + doda::PadLeft(nosso, 7, u'0');
    if (convenio.size() <= 6)
        return doda::PadLeft(convenio, 6, u'0') + doda::PadLeft(nosso, 5, u'0');
    if (convenio.size() == 7)
        return convenio + nosso.right(10);
    return nosso;
}

void TDODaBancoCredisis::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const QString convenio = cedente.Convenio.trimmed();
    const bool sete = convenio.size() >= 7;
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 30, cedente.Agencia().right(4), u"Agência"_s)
        .Alfa(31, 31, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(32, 39, cedente.Conta().right(8), u"Conta"_s)
        .Alfa(40, 40, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(41, 46, sete ? u"000000"_s : convenio, u"Convênio"_s)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"097CENTRALCRED"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Num(101, 107, numeroRemessa, u"Número da remessa"_s);
    if (sete)
        r.Brancos(108, 129).Num(130, 136, convenio, u"Convênio"_s).Brancos(137, 394);
    else
        r.Brancos(108, 394);
    r.Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoCredisis::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QString convenio = cedente.Convenio.trimmed();
    const bool sete = convenio.size() >= 7;

    // Carteiras of the bank's own numbering carry no nosso número.
    const int carteira = CredisisNumeroEstrito(titulo.Carteira());
    QString nosso, digito;
    if (carteira == 11 || carteira == 31 || carteira == 51
        || ((carteira == 12 || carteira == 15 || carteira == 17) && cedente.ResponEmissao != TDODaResponEmissao::tbCliEmite)) {
        nosso = QString(20, u'0');
        digito = u" "_s;
    } else {
        nosso = MontarNossoNumeroRemessa(titulo);
        digito = CalcularDigitoNossoNumero(titulo);
    }

    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaAlterarControleParticipante: ocorrencia = u"07"_s; break;
    case T::toRemessaAlterarNumeroControle: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa:
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"10"_s; break;
    case T::toRemessaDispensarJuros: ocorrencia = u"11"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: ocorrencia = u"12"_s; break;
    case T::toRemessaOutrasOcorrencias: ocorrencia = u"31"_s; break;
    case T::toRemessaCancelarDesconto: ocorrencia = u"32"_s; break;
    case T::toRemessaAlterarModalidade: ocorrencia = u"40"_s; break;
    default: break;
    }

    QString especie = titulo.EspecieDoc;
    static const struct {
        const char *sigla, *codigo;
    } especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"ME", "21"}, {"NF", "23"}};
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.sigla))
            especie = QLatin1String(e.codigo);

    QString tipoCobranca = u"     "_s;
    if (carteira == 11 || carteira == 17) {
        switch (cedente.CaracTitulo) {
        case TDODaCaracTitulo::tcVinculada: tipoCobranca = u"02VIN"_s; break;
        case TDODaCaracTitulo::tcDescontada: tipoCobranca = u"04DSC"_s; break;
        case TDODaCaracTitulo::tcVendor: tipoCobranca = u"08VDR"_s; break;
        default: break;
        }
    }

    // Instructions and protest days; a slip without protest is told "07" (no protest).
    const QString instrucao2 = doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');
    const QDate vencimento = titulo.Vencimento();
    QString instrucoes;
    QString diasProtesto = u"  "_s;
    if (!titulo.DataProtesto().isValid() || !(titulo.DataProtesto() > vencimento)) {
        titulo.Instrucao1 = u"07"_s;
        instrucoes = u"07"_s + instrucao2;
    } else {
        const qint64 dias = vencimento.daysTo(titulo.DataProtesto());
        const QString instrucao1 = titulo.Instrucao1.trimmed();
        const QString codigo = dias >= 3 && dias <= 5 ? IntToStrZero(dias, 2) : u"06"_s;
        // An instruction of the payee's own that the days do not select stays as it is.
        instrucoes = (instrucao1.isEmpty() || instrucao1 == codigo ? codigo : doda::PadLeft(instrucao1, 2, u'0'))
                     + instrucao2;
        if (codigo == u"06"_s)
            diasProtesto = IntToStrZeroCampo(dias, 2, u"Dias de protesto"_s);
    }

    const bool desconto = Positivo(titulo.ValorDesconto);
    QString dataDesconto = u"000000"_s;
    if (desconto)
        dataDesconto = titulo.DataDesconto > QDate(2000, 1, 1) ? titulo.DataDesconto.toString(u"ddMMyy"_s) : u"777777"_s;

    QString tipoSacado = u"00"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;

    const QString endereco = TrimCtrl(sacado.Logradouro) + u", "_s + TrimCtrl(sacado.Numero) + u", "_s
                             + TrimCtrl(sacado.Complemento);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, sete ? u"7"_s : u"1"_s)
        .Fixo(2, 3, cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Num(18, 21, cedente.Agencia(), u"Agência"_s)
        .Alfa(22, 22, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(23, 30, cedente.Conta().right(8), u"Conta"_s)
        .Alfa(31, 31, cedente.ContaDigito, u"Dígito da conta"_s);
    if (sete)
        r.AlfaDireita(32, 38, convenio, u"Convênio"_s)
            .Alfa(39, 63, titulo.SeuNumero, u"Seu número"_s)
            .Num(64, 80, nosso, u"Nosso número"_s)
            .Fixo(81, 84, u"0000"_s)
            .Brancos(85, 91)
            .Num(92, 94, cedente.Modalidade.trimmed(), u"Modalidade"_s)
            .Zeros(95, 101);
    else
        r.AlfaDireita(32, 37, convenio, u"Convênio"_s)
            .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
            .AlfaDireita(63, 73, nosso, u"Nosso número"_s)
            .Alfa(74, 74, digito, u"Dígito do nosso número"_s)
            .Fixo(75, 78, u"0000"_s)
            .Brancos(79, 85)
            .Num(86, 88, cedente.Modalidade.trimmed(), u"Modalidade"_s)
            .Zeros(89, 101);
    r.Fixo(102, 106, tipoCobranca, u"Tipo de cobrança"_s)
        .Alfa(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Código de ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 146, u"0010000"_s)
        .Brancos(147, 147)
        .Num(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 271, sacado.NomeSacado, u"Nome do pagador"_s)
        .Brancos(272, 274)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Alfa(315, 326, TrimCtrl(sacado.Bairro), u"Bairro do pagador"_s)
        .AlfaDireita(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, TrimCtrl(sacado.Cidade), u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 391, titulo.Mensagem.value(0), u"Mensagem"_s)
        .Fixo(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);

    const bool multa = titulo.PercentualMulta > 0;
    TDODaRegistroCNAB m = Registro(u"Multa CNAB 400"_s, 400);
    m.Fixo(1, 3, u"599"_s)
        .Fixo(4, 4, multa ? u"2"_s : u"9"_s, u"Código da multa"_s)
        .Data(5, 10, multa ? titulo.DataMoraJuros : QDate(), u"Data da multa"_s)
        .Num(11, 22, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Brancos(23, 394)
        .Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    linhas.append(Maiusculas(m.Texto()));
}


// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoCredisis::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    const QString contaDigito = cedente.ContaDigito.isEmpty() ? u"0"_s : cedente.ContaDigito.left(1);
    FUltimaPosicao = -1;

    // Accents go before the letters are upper-cased: "José" is written "JOSE".
    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"00000"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Num(33, 52, cedente.Convenio, u"Convênio"_s)
        .Num(53, 57, cedente.Agencia(), u"Agência"_s)
        .Brancos(58, 58)
        .Num(59, 70, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(71, 71, contaDigito, u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, Maiusculas(TiraAcentos(cedente.Nome)), u"Nome da empresa"_s)
        .Alfa(103, 132, u"097CENTRALCREDI"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 166, u"101"_s)
        .Brancos(167, 222)
        .Fixo(223, 225, u"CSP"_s)
        .Brancos(226, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 11, u"00011R01"_s)
        .Brancos(12, 13)
        .Fixo(14, 16, u"060"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Num(34, 53, cedente.Convenio, u"Convênio"_s)
        .Num(54, 58, cedente.Agencia(), u"Agência"_s)
        .Brancos(59, 59)
        .Num(60, 71, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(72, 72, contaDigito, u"Dígito da conta"_s)
        .Brancos(73, 73)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Brancos(200, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

int TDODaBancoCredisis::PosicaoNaLista(const TDODaTitulo& titulo)
{
    const TDODaBoleto& boleto = Boleto();
    const int total = boleto.ListadeBoletosCount();
    for (int n = 0; n < total; ++n) {
        const int i = (FUltimaPosicao + 1 + n) % total;
        if (&boleto.ListadeBoletos(i) == &titulo)
            return FUltimaPosicao = i;
    }
    throw EDODaBoleto(u"O título não pertence à lista de boletos"_s);
}

QString TDODaBancoCredisis::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const int sequencia = PosicaoNaLista(titulo) * 3;

    QString movimento = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"50"_s; break;
    case T::toRemessaCancelarInstrucao: movimento = u"51"_s; break;
    case T::toRemessaAlterarDadosEmissaoBloqueto: movimento = u"31"_s; break;
    default: break;
    }
    const QString nosso = NossoNumeroCompleto(titulo);
    const QString contaDigito = cedente.ContaDigito.isEmpty() ? u"0"_s : cedente.ContaDigito.left(1);

    static const struct {
        const char *sigla, *codigo;
    } especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"NE", "21"}, {"NF", "23"}};
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.sigla)) {
            titulo.EspecieDoc = QLatin1String(e.codigo);
            break;
        }

    QString emissao = u"22"_s; // the payee issues, also the slips the bank printed for it beforehand
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: emissao = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"52"_s; break;
    default: break;
    }

    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = Positivo(titulo.ValorDesconto);
    const bool multa = titulo.PercentualMulta > 0;
    const QDate vencimento = titulo.Vencimento();

    auto negativacao = [&titulo] { return titulo.TipoDiasNegativacao == TDODaTipoDias::diCorridos ? u"4"_s : u"5"_s; };
    QString protesto;
    switch (static_cast<int>(titulo.CodigoNegativacao)) {
    case 1: protesto = u"1"_s; break;
    case 2: protesto = u"2"_s; break;
    case 3: protesto = u"3"_s; break;
    case 4: protesto = negativacao(); break;
    case 5: protesto = u"6"_s; break;
    default:
        if (titulo.DataNegativacao.isValid())
            protesto = negativacao();
        else if (titulo.DataProtesto().isValid())
            protesto = titulo.TipoDiasProtesto() == TDODaTipoDias::diCorridos ? u"1"_s : u"2"_s;
        else
            protesto = u"3"_s;
        break;
    }
    const qint64 diasProtesto =
        titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento ? vencimento.daysTo(titulo.DataProtesto()) : 0;

    auto inicio = [&](TDODaRegistroCNAB& r, int segmento, const QString& letra) -> TDODaRegistroCNAB& {
        return apoio::InicioSegmento(r, Numero, sequencia + segmento, letra, movimento);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, 1, u"P"_s)
        .Num(18, 22, cedente.Agencia(), u"Agência"_s)
        .Brancos(23, 23)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Fixo(36, 36, contaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, nosso, u"Nosso número"_s)
        .Fixo(58, 59, u"11"_s)
        .Brancos(60, 60)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(101, 105, cedente.Agencia(), u"Agência cobradora"_s)
        .Brancos(106, 106)
        .Alfa(107, 108, titulo.EspecieDoc, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, juros ? u"1"_s : u"3"_s, u"Código de juros"_s)
        .Data(119, 126, juros ? titulo.DataMoraJuros : QDate(), u"Data de juros"_s)
        .Num(127, 139, juros ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Zeros(140, 141)
        .Fixo(142, 142, !desconto ? u"0"_s : titulo.DataDesconto.isValid() ? u"1"_s : u"3"_s, u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 163, desconto ? titulo.ValorDesconto : platform::Currency(), u"Valor do desconto"_s)
        .Zeros(164, 165)
        .Brancos(166, 195)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto, u"Código de protesto"_s)
        .Num(222, 223, diasProtesto, u"Dias de protesto"_s)
        .Brancos(224, 227)
        .Fixo(228, 229, u"09"_s)
        .Brancos(230, 240);

    const QString cep = OnlyNumber(sacado.CEP);
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, 2, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 133, cep.left(5), u"CEP do pagador"_s)
        .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Brancos(154, 209)
        .Num(210, 212, Numero, u"Número do banco"_s)
        .Alfa(213, 232, nosso, u"Nosso número"_s)
        .Brancos(233, 240);

    const QString descontoDois = CodigoCarteira(static_cast<int>(titulo.TipoDesconto2));
    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, 3, u"R"_s)
        .Fixo(18, 18, descontoDois, u"Código do segundo desconto"_s)
        .Data(19, 26, descontoDois == u"0"_s ? QDate() : titulo.DataDesconto2, u"Data do segundo desconto"_s);
    if (Positivo(titulo.ValorDesconto2))
        r.Valor(27, 41, titulo.ValorDesconto2, u"Valor do segundo desconto"_s);
    else
        r.Brancos(27, 41);
    r.Fixo(42, 42, u"0"_s)
        .Brancos(43, 65)
        .Fixo(66, 66, multa ? u"2"_s : u"1"_s, u"Código da multa"_s);
    if (multa)
        r.Data(67, 74, titulo.DataMulta, u"Data da multa"_s);
    else
        r.Brancos(67, 74);
    r.Num(75, 87, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Zeros(88, 89)
        .Brancos(90, 99)
        .Alfa(100, 139, titulo.Instrucao1, u"Instrução 1"_s)
        .Alfa(140, 179, titulo.Instrucao2, u"Instrução 2"_s)
        .Brancos(180, 240);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoCredisis::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const int titulos = int(linhas.size()) - 1;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"00015"_s)
        .Brancos(9, 17)
        .Num(18, 23, 3 * titulos + 2, u"Quantidade de registros do lote"_s)
        .Zeros(24, 46)
        .Brancos(47, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"99999"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, 3 * titulos + 4, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 240);
    FUltimaPosicao = -1;
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoCredisis::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    if (Cedente().Convenio.trimmed().size() > 6)
        LerRetornoCNAB400Convenio7(linhas);
    else
        LerRetornoCNAB400Convenio6(linhas);
}

void TDODaBancoCredisis::LerRetornoCNAB400Convenio6(const QStringList& linhas)
{
    LerRetornoCNAB400(linhas, false);
}

void TDODaBancoCredisis::LerRetornoCNAB400Convenio7(const QStringList& linhas)
{
    LerRetornoCNAB400(linhas, true);
}

void TDODaBancoCredisis::LerRetornoCNAB400(const QStringList& linhas, bool sete)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    // The file's nosso números are wider; the width the layout had comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = sete ? 20 : 11;

    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slips unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(CredisisUltimaLinhaNaoETrailer(boleto));

    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString agenciaDigito = h.Alfa(31, 31);
    const QString conta = h.Alfa(32, 39).trimmed();
    const QString contaDigito = h.Alfa(40, 40);
    const QString codigo = sete ? h.Alfa(150, 156) : h.Alfa(41, 46);
    const QString nome = h.Alfa(47, 76).trimmed();
    boleto.NumeroArquivo = h.Num(101, 107);
    boleto.DataArquivo = h.Data(95, 100);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = codigo;
        cedente.Convenio = codigo;
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro != u"1"_s && !(sete && registro == u"7"_s))
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = sete ? l.Alfa(39, 63) : l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = StrToIntDef(l.Alfa(109, 110), 0);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia == 5 || ocorrencia == 6 || ocorrencia == 7 || ocorrencia == 8 || ocorrencia == 15 || ocorrencia == 46) {
            titulo.CodigoLiquidacao = sete ? l.Alfa(109, 110) : QString::number(ocorrencia);
            titulo.CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(titulo.OcorrenciaOriginal().Tipo);
        }
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const QString motivo = sete ? l.Alfa(87, 88) : l.Alfa(81, 82);
            titulo.MotivoRejeicaoComando.append(motivo);
            const int numero = sete ? StrToIntDef(motivo, 0) : CredisisNumeroEstrito(motivo);
            titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
        }
        titulo.DataOcorrencia = l.Data(111, 116);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.SetCarteira(l.Alfa(107, 108));
        titulo.SetNossoNumero(sete ? l.Alfa(71, 80) : l.Alfa(63, 73));
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = l.Data(176, 181);
    }
}

void TDODaBancoCredisis::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(CredisisUltimaLinhaNaoETrailer(boleto));

    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32)).toUpper();
    QString convenio = h.Alfa(33, 41);
    while (convenio.size() > 1 && convenio.startsWith(u'0'))
        convenio.remove(0, 1);
    convenio = convenio.trimmed();

    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
            throw EDODaBoleto(u"CNPJ\\CPF do arquivo inválido"_s);
    } else {
        // The kind first: the document is checked as a CPF or a CNPJ by it.
        cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(h.Alfa(53, 57).trimmed());
        cedente.AgenciaDigito = h.Alfa(58, 58).trimmed();
        cedente.SetConta(h.Alfa(59, 70).trimmed());
        cedente.ContaDigito = h.Alfa(71, 71).trimmed();
    }
    cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    boleto.LimparListadeBoletos();

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s)
            titulo = &boleto.AdicionarTitulo();
        if (!titulo)
            continue;
        if (segmento == u"T"_s) {
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            if (l.Num(74, 81) != 0)
                titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(52, 57));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            for (int c = 214; c <= 222; c += 2) {
                const QString motivo = l.Alfa(c, c + 1);
                if (motivo.trimmed().isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(motivo);
                titulo->DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
            if (titulo->NumeroDocumento.trimmed().isEmpty())
                titulo->NumeroDocumento = titulo->NossoNumero();
        } else if (segmento == u"U"_s) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (l.Num(138, 145) != 0)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Num(146, 153) != 0)
                titulo->DataCredito = l.Data(146, 153);
        }
    }
}

} // namespace doda
