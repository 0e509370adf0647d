import QtQuick

// The equation of a five-parameter logistic fit.
LogisticEquation {
    asymmetric: true
}
