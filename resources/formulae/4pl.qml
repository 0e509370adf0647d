import QtQuick

// The equation of a four-parameter logistic fit.
LogisticEquation {
}
