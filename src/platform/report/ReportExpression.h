#pragma once
// Expressions of result controls: numbers, field names, + - * / with parentheses, and the running
// aggregates SUM, COUNT, AVG, MIN and MAX over an expression of the current record
// ("SUM(VTOTAL)", "SUM(QTD * PRECO)", "COUNT()", "SUM(VTOTAL) / COUNT()"). Field values come
// from the report's data source; a null field counts as 0. Function names ignore case. SUM and
// AVG add up exact amounts of four decimal places (platform::Currency); a value outside that
// range raises platform::Exception.
#include <QString>
#include <memory>

namespace platform::report {

class TReportDataSource;

class TReportExpression {
public:
    // Raises platform::Exception ("Expressão inválida: " + text) when the text does not parse.
    explicit TReportExpression(const QString& text);
    ~TReportExpression();
    TReportExpression(const TReportExpression&) = delete;
    TReportExpression& operator=(const TReportExpression&) = delete;

    const QString& Text() const { return FText; }
    bool HasAggregate() const { return FHasAggregate; }
    // Starts the aggregates again (a new group or report).
    void Reset();
    // Adds the source's current record to every aggregate.
    void Accumulate(const TReportDataSource& source);
    // The value now: aggregates as accumulated, fields from the current record.
    double Value(const TReportDataSource* source) const;

    struct Node;

private:
    QString FText;
    std::unique_ptr<Node> FRoot;
    bool FHasAggregate = false;
};

} // namespace platform::report
