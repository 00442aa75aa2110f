// The module documentation report and the automatic reports of the list screen's print menu.
#include "case/libCaseReports.h"
#include "case/formCaseView.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "case/libCaseItems.h"
#include "core/libDB.h"
#include "core/libsofthouse.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"
#include "ui/libDBControls.h"

#include <QApplication>
#include <QCursor>

namespace ordavo {

using platform::data::TField;

namespace {

TCaseReportFactory& Factory()
{
    static TCaseReportFactory factory;
    return factory;
}

// The builder is freed in every case.
struct TFreeReport {
    TCaseReportBuilder& r;
    ~TFreeReport()
    {
        try {
            r.FreeReport();
        } catch (...) {
        }
    }
};

constexpr int kNormal = 10;
constexpr int kBold10 = 10 | kCaseReportFontBold;
constexpr int kBold11 = 11 | kCaseReportFontBold;
constexpr int kBold12 = 12 | kCaseReportFontBold;

QString TypeText(TCaseField& f)
{
    switch (f.FIELDTYPE) {
    case TCaseFieldType::cftBoolean: return QStringLiteral("Boleano");
    case TCaseFieldType::cftDate: return QStringLiteral("Data");
    case TCaseFieldType::cftCombo: return QStringLiteral("Lista (texto)");
    case TCaseFieldType::cftLookup: return QStringLiteral("Lista (lookup)");
    case TCaseFieldType::cftMemo: return QStringLiteral("Texto (memo)");
    case TCaseFieldType::cftNumeric: return QStringLiteral("Numérico");
    case TCaseFieldType::cftText: {
        TField* column = f.GetFieldR();
        return QStringLiteral("Texto (") + QString::number(column ? column->Size() : 0) + u')';
    }
    case TCaseFieldType::cftTime: return QStringLiteral("Hora");
    case TCaseFieldType::cftImage: return QStringLiteral("Imagem");
    case TCaseFieldType::cftFrame: return QStringLiteral("Janela");
    default: return QString();
    }
}

void Title(TCaseReportBuilder& r, const QString& text, int font)
{
    r.SetFont(font);
    r.CreateBand(TCaseReportBand::Detail, false, 0);
    r.CreateControl(text, Qt::AlignLeft, 1, 0, r.PageWidth(), TCaseReportControl::Text);
}

void Row(TCaseReportBuilder& r, const QStringList& texts, const QList<double>& widths, int font)
{
    r.SetFont(font);
    r.CreateBand(TCaseReportBand::Detail, false, 0);
    QList<Qt::Alignment> aligns;
    QList<TCaseReportControl> kinds;
    for (int i = 0; i < texts.size(); ++i) {
        aligns << Qt::AlignLeft;
        kinds << TCaseReportControl::Text;
    }
    r.CreateLineControls(texts, aligns, widths, 1, kinds);
}

void FieldsSection(TCaseReportBuilder& r, TCaseForm& c, int depth)
{
    if (!c.Started) c.Start();
    Title(r, QStringLiteral("Lista de Campos - ") + c.FORMNAME, kBold11);
    Title(r, QStringLiteral("Tabela/Visão - ") + c.TABLENAME, kBold12);
    const QList<double> widths{33, 34, 33};
    Row(r, {QStringLiteral("Campo"), QStringLiteral("Nome Interno"), QStringLiteral("Tipo do Campo")}, widths, kBold10);
    for (const auto& f : c.Fields) {
        if (f->FIELDNAME.isEmpty() || !f->GetActive()) continue;
        Row(r, {f->DISPLAYNAME, f->ViewName(), TypeText(*f)}, widths, kNormal);
        QString details;
        try {
            details = QString(f->GetHint() + u' ' + f->GetDocumentation()).trimmed();
        } catch (const platform::Exception&) {
            details = f->GetHint();
        }
        Row(r, {QStringLiteral("Detalhes do Campo:"), details}, {20, 79}, kNormal);
    }
    for (const auto& s : c.Subdetails) {
        if (!s->Active || !s->SubCase) continue;
        TCaseForm& sub = *s->SubCase;
        if (!sub.Started) sub.Start();
        if (!s->DETAILIMAGEFIELD.trimmed().isEmpty()) {
            Title(r, QStringLiteral("Lista de imagens: ") + sub.FORMNAME, kBold11);
            Title(r, QStringLiteral("Campo da imagem: ") + s->DETAILIMAGEFIELD, kNormal);
            Title(r, QStringLiteral("Tabela da imagem: ") + sub.TABLENAME, kNormal);
        } else if (depth < 8) {
            Title(r, QStringLiteral("Submódulo: ") + sub.FORMNAME, kBold11);
            FieldsSection(r, sub, depth + 1);
        }
    }
    const QStringList closing{
        QStringLiteral("Algumas informações sobre os tipos de campos:"),
        QStringLiteral("- BOLEANO: é uma caixa de marcação, que assume o valor verdadeiro quando está marcada, ou "
                       "falso, quando desmarcada."),
        QStringLiteral("- DATA: o campo é do tipo data."),
        QStringLiteral("- LISTA (TEXTO): o campo é uma lista, que pode ser fixa ou baseada nos valores lançados "
                       "previamente neste campo ou em outro campo de outra tabela."),
        QStringLiteral("- LISTA (LOOKUP): o campo é uma lista e os valores gravados no banco de dados são diferentes "
                       "dos que aparecem na lista. Muitas vezes é usado para criar um vínculo com outro módulo."),
        QStringLiteral("- TEXTO (MEMO): o campo é um texto sem limite de caracteres."),
        QStringLiteral("- NUMÉRICO: o campo é um número, pode ser inteiro ou fracionário."),
        QStringLiteral("- TEXTO (X): o campo é um texto com limite de caracteres especificado entre parênteses."),
        QStringLiteral("- HORA: o campo é do tipo hora."),
        QStringLiteral("- IMAGEM: o campo é a imagem carregada à esquerda na tela de cadastro."),
        QStringLiteral("- JANELA: este tipo de campo possui um editor personalizado para cadastro.")};
    for (const QString& line : closing) Title(r, line, kNormal);
}

} // namespace

void SetCaseReportFactory(TCaseReportFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<TCaseReportBuilder> NewCaseReportBuilder()
{
    std::unique_ptr<TCaseReportBuilder> builder = Factory() ? Factory()() : nullptr;
    if (!builder) throw platform::Exception(QStringLiteral("O gerador de relatórios não está disponível!"));
    return builder;
}

void GenerateReport(TCaseForm& aCase)
{
    struct Cursor {
        Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    if (!aCase.Started) aCase.Start();
    std::unique_ptr<TCaseReportBuilder> builder = NewCaseReportBuilder();
    TCaseReportBuilder& r = *builder;
    TFreeReport release{r};
    r.Title = QStringLiteral("Documentação do Módulo ") + aCase.FORMNAME;
    if (!r.CreateReport()) return;
    Title(r,
          QStringLiteral("Este relatório é uma documentação gerada automaticamente pelo software ") +
              soft_getsoftware() + QStringLiteral(" com informações detalhadas sobre ") +
              QStringLiteral("o módulo ") + u'"' + QStringLiteral("Controle de ") + aCase.FORMNAME + u'"' +
              QStringLiteral(", incluindo informações ao ") +
              QStringLiteral("usuário e detalhes técnicos sobre o banco de dados."),
          kNormal);
    Title(r,
          QStringLiteral("A coluna ") + QStringLiteral("\"CAMPO\"") +
              QStringLiteral(" é a descrição do campo, a mesma que vê no cadastro.Já a coluna NOME INTERNO é o nome "
                             "dele no banco de dados. A coluna TIPO descreve como a informação é inserida no software, "
                             "mas não como é armazenada no banco de dados."),
          kNormal);
    r.CreateHeader();
    FieldsSection(r, aCase, 0);

    bool any = false;
    for (const auto& a : aCase.Actions) any = any || a->Active;
    if (any) {
        Title(r, QStringLiteral("Lista de Funções - ") + aCase.FORMNAME, kBold11);
        Row(r, {QStringLiteral("Função"), QStringLiteral("Descrição")}, {40, 60}, kBold10);
        for (const auto& a : aCase.Actions)
            if (a->Active) Row(r, {a->DISPLAYTEXT, a->HINT}, {40, 60}, kNormal);
    }
    any = false;
    for (const auto& s : aCase.Searches) any = any || s->Active;
    if (any) {
        const QList<double> widths{35, 20, 45};
        Title(r, QStringLiteral("Lista de Pesquisas Rápidas e Alertas - ") + aCase.FORMNAME, kBold11);
        Row(r, {QStringLiteral("Descrição"), QStringLiteral("Tipo"), QStringLiteral("Detalhes")}, widths, kBold10);
        for (const auto& s : aCase.Searches) {
            if (!s->Active) continue;
            const QString kind = s->SEARCHTYPE == TCaseSearchType::cstRapid ? QStringLiteral("Pesquisa Rápida")
                                 : s->SEARCHTYPE == TCaseSearchType::cstAlert ? QStringLiteral("Alerta do Sistema")
                                                                              : QString();
            Row(r, {s->DISPLAYTEXT, kind, s->HINT}, widths, kNormal);
        }
    }
    any = false;
    for (const auto& d : aCase.Deletes) any = any || d->Active;
    if (any) {
        Title(r, QStringLiteral("Restrições de Exclusão - ") + aCase.FORMNAME, kBold11);
        for (const auto& d : aCase.Deletes)
            if (d->Active)
                Title(r, QStringLiteral(" - Não excluir se possuir registros vinculados no módulo: ") + d->MODULENAME,
                      kNormal);
    }
    r.PreviewReport();
}

void TfrCaseView::ExecuteReport(const QString& fieldList, const QString& title, TCaseReportType type)
{
    if (type == TCaseReportType::crtManual || !FCase) return;
    TOvReportPageType pageType = TOvReportPageType::rptInteira;
    if (!DialogPrintReport(QString(), {TOvReportPageType::rptInteira, TOvReportPageType::rptPaisagem}, pageType, false))
        return;
    TCaseForm& c = *FCase;
    TCaseDataObject* object = c.DataObject();
    std::unique_ptr<TCaseReportBuilder> builder = NewCaseReportBuilder();
    TCaseReportBuilder& r = *builder;
    TFreeReport release{r};
    r.Title = title;
    r.SubTitle = c.ActiveSearch;
    r.PageType = pageType;
    r.DataSource = object ? object->ReadSource() : nullptr;

    if (type == TCaseReportType::crtAuto || type == TCaseReportType::crtLista) {
        QString list = fieldList;
        if (type == TCaseReportType::crtAuto) {
            list.clear();
            for (int index = 0; grView && index < grView->ColumnCount(); ++index) {
                const int column = grView->ColumnAt(index);
                if (column < 0 || !grView->ColumnVisible(column) || grView->ColumnWidth(column) <= 0) continue;
                list += grView->ColumnFieldName(column) + u';';
            }
        }
        if (!list.endsWith(u';')) list += u';';
        QStringList captions, names, totals, totalFields, totalFunctions;
        QList<Qt::Alignment> aligns;
        QList<int> widths;
        QList<TCaseReportControl> totalKinds;
        bool anyTotal = false;
        for (const QString& piece : list.split(u';', Qt::SkipEmptyParts)) {
            TCaseField* f = c.FieldByName(piece.trimmed());
            if (!f) continue;
            captions << f->DISPLAYNAME;
            names << f->ViewName();
            aligns << f->GetAlignment();
            widths << f->GetWidth();
            const QString summary = f->SUMMARY.trimmed().isEmpty() ? QString() : f->GetSummaryClear();
            totals << summary;
            TField* column = f->GetFieldR();
            totalKinds << (column && DBFieldAsType(column) == DBKindCurrency ? TCaseReportControl::ExpCurrency
                                                                             : TCaseReportControl::ExpCount);
            if (!summary.isEmpty()) {
                anyTotal = true;
                totalFields << f->ViewName();
                totalFunctions << summary.left(summary.indexOf(u'('));
            }
        }
        if (type == TCaseReportType::crtAuto) {
            r.CreateGridFromDBGrid(grView, totalFields, totalFunctions);
            return;
        }
        if (!r.CreateReport()) return;
        r.CreateHeader();
        int sum = 0;
        for (int w : widths) sum += w;
        QList<double> percents;
        for (int w : widths) percents << (sum > 0 ? double(w * 100 / sum) : 0.0);
        QList<TCaseReportControl> textKinds, fieldKinds;
        for (int i = 0; i < captions.size(); ++i) {
            textKinds << TCaseReportControl::Text;
            fieldKinds << TCaseReportControl::Field;
        }
        r.CreateBand(TCaseReportBand::ColumnHeader, true, 0);
        r.CreateLineControls(captions, aligns, percents, 1, textKinds);
        r.CreateBand(TCaseReportBand::Detail, false, 0);
        r.CreateLineControls(names, aligns, percents, 1, fieldKinds);
        if (anyTotal) {
            QList<TCaseReportControl> kinds;
            for (int i = 0; i < totals.size(); ++i)
                kinds << (totals[i].isEmpty() ? TCaseReportControl::Text : totalKinds[i]);
            r.CreateBand(TCaseReportBand::Summary, false, 0);
            r.CreateLineControls(totals, aligns, percents, 1, kinds);
        }
        r.PreviewReport();
        return;
    }

    // The record sheet of the current record, laid out like the edit screen.
    if (!r.CreateReport()) return;
    r.CreateHeader();
    const int usable = r.PageWidth();
    const int baseSize = r.FontSize();
    QString group;
    bool started = false, firstBand = true;
    int top = -10, left = 0;
    for (const auto& f : c.Fields) {
        if (!f->GetActive() || !f->Has(TCaseFieldOption::cfoShowInInput)) continue;
        if (!started || f->GROUP.toUpper() != group.toUpper()) {
            group = f->GROUP;
            r.SetFont(baseSize + 3);
            r.CreateBand(TCaseReportBand::Summary, false, 0);
            r.CreateControl(group, Qt::AlignLeft, 1, 0, usable, TCaseReportControl::TextBold);
            top = r.TopNextControl(0) - 10;
            left = 0;
            if (firstBand && !c.IMAGEFIELD.trimmed().isEmpty()) {
                TCaseField* image = c.FieldByName(c.IMAGEFIELD);
                TField* column = image ? image->GetFieldR() : nullptr;
                if (column && !column->IsNull()) {
                    const QString file = c.MiniatureImageFile(200, QStringLiteral("mini"), QString(), 1.5);
                    if (!file.isEmpty()) {
                        r.CreateControl(file, Qt::AlignLeft, top + 10, 0, 200, TCaseReportControl::ImageScaled);
                        r.GrowBand(202);
                        left = 202;
                    }
                }
            }
            firstBand = false;
            started = true;
        }
        const int width = usable - left;
        if (f->InputLine == 0) c.RecalcControlPos();
        const int fieldLeft = f->GetControlLeft(width) + left;
        const int fieldWidth = f->GetControlWidth(width);
        if (f->InputLineBreak) top += 37;
        r.SetFont(baseSize | kCaseReportFontBold);
        r.CreateControl(f->DISPLAYNAME, Qt::AlignLeft, top, fieldLeft, fieldWidth, TCaseReportControl::TextBold);
        r.SetFont(baseSize - 1);
        r.CreateControl(f->GetDisplayValue(), Qt::AlignLeft, top + 17, fieldLeft, fieldWidth, TCaseReportControl::Text);
        r.SetFont(baseSize);
    }
    r.PreviewReport();
}

} // namespace ordavo
