#include "DODaBancoSisprime.h"
#include "DODaBancoApoio.h"
#include "DODaBancoMotivosComuns.h"
#include "DODaBancoOcorrenciasCorrespondente.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::DataDe;
using apoio::Ocorrencia;
namespace correspondente = apoio::correspondente;

TDODaBancoSisprime::TDODaBancoSisprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 84;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = u"SISPRIME"_s;
}

QString TDODaBancoSisprime::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 7;
    CalcDigito.Documento = titulo.Carteira() + titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    if (resto == 1)
        return u"P"_s;
    return resto == 0 ? u"0"_s : QString::number(11 - resto);
}

QString TDODaBancoSisprime::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString texto = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                          + doda::PadLeft(QString::number(CurrencyToCents(titulo.ValorDocumento())), 10, u'0')
                          + doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira()
                          + titulo.NossoNumero() + doda::PadLeft(c.Conta().right(7), 7, u'0') + u'0';
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

QString TDODaBancoSisprime::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSisprime::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSisprime::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 108)
        .Fixo(109, 110, u"MX"_s)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSisprime::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();

    QString nossoNumero, digito;
    const QString zeros = doda::PadLeft(OnlyNumber(titulo.NossoNumero()), 11, u'0');
    if (c.ResponEmissao == TDODaResponEmissao::tbBancoEmite && zeros.count(u'0') == zeros.size()) {
        nossoNumero = zeros;
        digito = u"0"_s;
    } else {
        nossoNumero = titulo.NossoNumero();
        digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoNossoNumero(titulo);
    }

    QString ocorrencia;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaProtestoFinsFalimentares: ocorrencia = u"03"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaAlterarControleParticipante: ocorrencia = u"07"_s; break;
    case T::toRemessaAlterarNumeroControle: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: ocorrencia = u"18"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"19"_s; break;
    case T::toRemessaAlterarValorTitulo: ocorrencia = u"20"_s; break;
    case T::toRemessaTransferenciaCarteira: ocorrencia = u"23"_s; break;
    case T::toRemessaDevTransferenciaCarteira: ocorrencia = u"24"_s; break;
    case T::toRemessaOutrasOcorrencias: ocorrencia = u"31"_s; break;
    default: ocorrencia = u"01"_s; break;
    }

    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"}};
    QString especie = titulo.EspecieDoc;
    const QString especieDoc = TrimCtrl(titulo.EspecieDoc);
    for (const auto& e : kEspecies)
        if (especieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    // Protest or negative listing: the instruction, or what the slip's day counts ask for.
    int codigo = StrToIntDef(titulo.Instrucao1.trimmed(), 0);
    if (codigo == 0) {
        if (titulo.DiasDeProtesto() > 0)
            codigo = titulo.TipoDiasProtesto() == TDODaTipoDias::diUteis ? 2 : 1;
        else if (titulo.DiasDeNegativacao > 0)
            codigo = 7;
        else
            codigo = 3;
    }
    qint64 dias = 0;
    switch (codigo) {
    case 1: dias = titulo.Vencimento().daysTo(titulo.DataProtesto()); break;
    case 2:
        dias = titulo.Vencimento().isValid() ? BusinessDaysBetween(titulo.Vencimento(), titulo.DataProtesto()) : 0;
        break;
    case 7: dias = titulo.Vencimento().daysTo(titulo.DataNegativacao); break;
    case 3:
    case 99: break;
    default: codigo = 0; break;
    }
    if ((codigo == 1 || codigo == 2 || codigo == 7) && (dias < 5 || dias > 55))
        throw platform::Exception(u"O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"_s);

    QString pessoa = u"99"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 20)
        .Fixo(21, 21, u"0"_s)
        .Num(22, 24, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Num(25, 29, StrToIntDef(OnlyNumber(c.Agencia()), 0), u"Agência"_s)
        .Num(30, 36, StrToIntDef(OnlyNumber(c.Conta()), 0), u"Conta"_s)
        .Fixo(37, 37, c.ContaDigito, u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 65, u"084"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, RoundToEven(titulo.PercentualMulta * 100), u"Percentual da multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Brancos(83, 92)
        .Fixo(93, 93, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Emissão do boleto"_s)
        .Brancos(94, 108)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Brancos(140, 147)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, codigo, u"Código de protesto"_s)
        .Num(159, 160, dias, u"Dias de protesto"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Brancos(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do sacado"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do sacado"_s)
        .Brancos(315, 326)
        .Alfa(327, 334, sacado.CEP, u"CEP do sacado"_s)
        .Alfa(335, 354, sacado.Bairro, u"Bairro do sacado"_s)
        .Alfa(355, 392, sacado.Cidade, u"Cidade do sacado"_s)
        .Alfa(393, 394, sacado.UF, u"UF do sacado"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const QString detalhe = Maiusculas(r.Texto());

    QString mensagem;
    if (!titulo.Mensagem.isEmpty()) {
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s);
        for (int i = 0; i < 4; ++i)
            m.Alfa(2 + i * 80, 81 + i * 80, titulo.Mensagem.value(i), u"Mensagem %1"_s.arg(i + 1));
        m.Brancos(322, 394).Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
        mensagem = Maiusculas(m.Texto());
    }
    linhas.append(detalhe);
    if (!mensagem.isEmpty())
        linhas.append(mensagem);
}

void TDODaBancoSisprime::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 400 return

void TDODaBancoSisprime::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const QString codigoEmpresa = h.Alfa(27, 46).trimmed();
    const QString nome = TrimCtrl(h.Alfa(47, 76));
    const QString agencia = d.Alfa(26, 25 + TamanhoAgencia).trimmed();
    const QString conta = d.Alfa(30, 29 + TamanhoConta).trimmed();
    const QString contaDigito = d.Alfa(37, 37);
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(109, 113).trimmed(), 0);
    boleto.DataArquivo = DataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100));
    boleto.DataCreditoLanc = DataDe(h.Alfa(380, 381), h.Alfa(382, 383), h.Alfa(384, 385));
    const bool fisica = StrToIntDef(d.Alfa(2, 3), 0) == 11;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != doda::PadLeft(cedente.Convenio, 20, u'0'))
        throw platform::Exception(u"Código da Empresa do arquivo inválido"_s);
    // The beneficiary takes the file's data only when asked to.
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SeuNumero = l.Alfa(38, 62);
        t.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = apoio::NumeroEstrito(l.Alfa(109, 110));
        t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        const T tipo = t.OcorrenciaOriginal().Tipo;
        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            apoio::AdicionarMotivo(t, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            static const int kSempreComTexto[] = {2, 6, 9, 10, 15, 17};
            const bool comTexto = std::find(std::begin(kSempreComTexto), std::end(kSempreComTexto), ocorrencia)
                                  != std::end(kSempreComTexto);
            for (int coluna = 319; coluna <= 327; coluna += 2) {
                const QString codigo = l.Alfa(coluna, coluna + 1);
                const int motivo = apoio::NumeroEstrito(codigo);
                if (coluna == 319 && !comTexto && motivo == 0)
                    apoio::AdicionarMotivo(t, u"00"_s, u"Sem Motivo"_s);
                else if (motivo != 0 || (coluna == 319 && comTexto))
                    apoio::AdicionarMotivo(t, codigo, DescricaoMotivoRejeicao(tipo, motivo));
            }
        }
        t.DataOcorrencia = DataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        if (l.Alfa(147, 148) != u"00"_s)
            t.SetVencimento(DataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        t.SetValorDocumento(l.Valor(153, 165));
        t.ValorIOF = l.Valor(215, 227);
        t.ValorAbatimento = l.Valor(228, 240);
        t.ValorDesconto = l.Valor(241, 253);
        t.ValorMoraJuros = l.Valor(267, 279).toDouble();
        t.ValorOutrosCreditos = l.Valor(280, 292);
        t.ValorRecebido = l.Valor(254, 266);
        t.SetNossoNumero(l.Alfa(71, 81));
        t.SetCarteira(l.Alfa(22, 24));
        t.ValorDespesaCobranca = l.Valor(176, 188);
        t.ValorOutrasDespesas = l.Valor(189, 201);
        if (StrToIntDef(l.Alfa(296, 301), 0) != 0)
            t.DataCredito = DataDe(l.Alfa(296, 297), l.Alfa(298, 299), l.Alfa(300, 301));
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSisprime::CodigoParaTipoOcorrencia(int codigo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoSisprime::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorTipo(IsCNAB240(), tipo);
    return o ? IntToStrZero(o->codigo, 2) : u"02"_s;
}

QString TDODaBancoSisprime::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
    return o ? QString::fromUtf8(o->texto) : QString();
}

QString TDODaBancoSisprime::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    // The shared book names the beneficiary in motive 45 of a refused entry; this bank the payer.
    if (tipo == T::toRetornoRegistroRecusado && motivo == 45)
        return u"Nome do pagador nao informado"_s;
    const QString texto = apoio::MotivoComum(tipo, motivo);
    return texto.isEmpty() ? apoio::OutrosMotivos(motivo) : texto;
}

TDODaTipoOcorrencia TDODaBancoSisprime::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 3: return T::toRemessaProtestoFinsFalimentares;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return T::toRemessaCancelarInstrucaoProtesto;
    case 22: return T::toRemessaTransfCessaoCreditoIDProd10;
    case 23: return T::toRemessaTransferenciaCarteira;
    case 24: return T::toRemessaDevTransferenciaCarteira;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 68: return T::toRemessaAcertarRateioCredito;
    case 69: return T::toRemessaCancelarRateioCredito;
    default: return T::toRemessaRegistrar;
    }
}

} // namespace doda
